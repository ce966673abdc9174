#pragma once

#include "platform/core/texture.h"
#include "platform/widgets/painter.h"

inline namespace Platform {

/// A soft copy of an image's shape behind it: a drop shadow, or a glow.
struct Shadow {
    Color color = Color::Black(0.25F);
    float blur = 4;
    Vec2 offset{0, -2};
    float spread = 0;

    friend bool operator==(const Shadow&, const Shadow&) = default;
};

/// A line along an image's edge.
struct Line {
    Color color;
    float width = 1;

    friend bool operator==(const Line&, const Line&) = default;
};

/// A sprite or a plain box, tinted by its colour, with optional rounded corners, border, outline and shadow.
class Image final : public Graphic {
public:
    enum class Mode {
        Box,     ///< Stretches the sprite; without one it is a box of plain colour.
        Fit,     ///< The whole sprite, as large as its proportions allow. This and the next are empty without one.
        Cover,   ///< Fills the rectangle and crops the sprite.
        Sliced,  ///< Stretches only what is inside the sprite's border.
    };

    /// How a fill amount below 1 cuts it. `Radial` draws the inscribed ellipse; with a border, only that ring.
    enum class Fill { FromLeft, FromRight, FromBottom, Radial };

    explicit Image(Color color = Color::White(), Mode mode = Mode::Box) : Graphic(color), mode(mode) {}

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { Relayout(sprite, std::move(value)); }
    /// Gives the object the sprite's size.
    void SetNativeSize();
    void SetMode(Mode value) { Repaint(mode, value); }
    /// Whether a sprite that is stretched whole is drawn from a copy no larger than it shows, which looks the same
    /// and needs less of the graphics memory when the sprite is larger than its place.
    void SetShrunk(bool value) { Repaint(shrunk, value); }

    Corners GetCorners() const { return corners; }
    void SetCorners(Corners value) { Repaint(corners, value); }
    /// Two more tints, for the top and the bottom edge.
    void SetGradient(Color top, Color bottom) { Repaint(gradient, {top, bottom}); }

    /// Inside the edge.
    void SetBorder(std::optional<Line> value) { Repaint(border, value); }
    /// Outside the edge.
    const std::optional<Line>& Outline() const { return outline; }
    void SetOutline(std::optional<Line> value) { Repaint(outline, value); }
    void SetShadow(std::optional<Shadow> value) { Repaint(shadow, value); }
    /// Says that the sprite, stretched whole, is opaque but for a clear rim this wide, in its own points, and outside
    /// the corners: so much of the shadow is not painted.
    void SetOpaqueWithinRim(std::optional<float> value) { Repaint(opaqueWithinRim, value); }

    void SetFill(Fill value) { Repaint(fill, value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Repaint(fillAmount, std::clamp(value, 0.0F, 1.0F)); }

    void Paint(Painter& painter) override;
    std::optional<Object::Extent> Measure(int axis) override;

private:
    void PaintSlices(Painter& painter, const Rect& rect, const Brush& brush) const;
    /// The part of the rectangle that the fill amount leaves, as fractions.
    Rect FilledPart() const;
    /// The sprite's texture, or the copy of it that `shrunk` asks for at that size in pixels.
    const Texture* TextureShown(const Painter& painter, const Rect& rect);

    SpritePtr sprite;
    Mode mode;
    Corners corners;
    std::pair<Color, Color> gradient;
    std::optional<Line> border;
    std::optional<Line> outline;
    std::optional<Shadow> shadow;
    std::optional<float> opaqueWithinRim;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    bool shrunk = false;
    std::shared_ptr<const Texture> shrunkCopy;
    std::shared_ptr<const Texture> shrunkFrom;
};

/// The bitmap as a graphics card samples it when it stretches it whole over that many pixels: bilinearly, at the
/// pixels' centres, clamped to the edges.
Bitmap Stretched(const Bitmap& bitmap, int width, int height);

}  // namespace Platform
