#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/object.h"

inline namespace Platform {

class AlphaGroup;
class Canvas;
class Painter;

/// Where and how an object appears, as handed down from its canvas.
struct Surface {
    Affine toWorld;
    Rect rect;  ///< The object's own, about its pivot.
    Rect clip;  ///< In the world.
    float alpha = 1;
    float pixelsPerPoint = 1;  ///< Of the canvas, whatever the object's own scale.
    bool interactable = true;
    bool blocksTouches = true;
};

/// A component that takes part in drawing, layout or hit tests.
class Widget : public Component {
public:
    Widget* AsWidget() final { return this; }
    /// Asked of every widget on the way down the tree each frame, which a comparison of types would make slow.
    virtual const Canvas* AsCanvas() const { return nullptr; }
    virtual const AlphaGroup* AsAlphaGroup() const { return nullptr; }

    /// A finger on this object stops here, and its events go to the nearest handler at or above the object.
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool value) { takesTaps = value; }
    virtual Rect TapArea() const { return GetObject().LocalRect(); }

    /// Changes the surface of the object and of all below it.
    virtual void Modify(Surface&) const {}
    /// Before the object's children. It must not change the scene.
    virtual void Paint(Painter&) {}

    /// What its content needs. Widths are settled before any height is asked for.
    virtual std::optional<Object::Extent> Measure(int /*axis*/) { return std::nullopt; }

protected:
    /// Stores the value, and if it is new has the frame drawn again.
    template <class T>
    void Repaint(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        GetObject().InvalidatePicture();
    }

    /// The same for what also changes the layout.
    template <class T>
    void Relayout(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        GetObject().InvalidateLayout();
    }

private:
    bool takesTaps = false;
};

/// A widget with a colour: an image or a text.
class Graphic : public Widget {
public:
    explicit Graphic(Color color = Color::White()) : color(color) {}

    Color GetColor() const { return color; }
    void SetColor(Color value) { Repaint(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

private:
    Color color;
};

/// Fades an object with all below it, and decides whether they answer to the finger. Even at alpha 0 they do.
class AlphaGroup final : public Widget {
public:
    const AlphaGroup* AsAlphaGroup() const override { return this; }

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Repaint(alpha, value); }

    /// If not, taps on them are swallowed without effect.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// If not, taps pass through to what lies behind.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

    void Modify(Surface& surface) const override {
        surface.alpha *= std::clamp(alpha, 0.0F, 1.0F);
        surface.interactable &= interactable;
        surface.blocksTouches &= blocksTouches;
    }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Clips the drawing and the taps of an object, and of all below it, to its rectangle.
class Mask final : public Widget {
public:
    void Modify(Surface& surface) const override {
        surface.clip = surface.clip.Intersection(surface.toWorld.Bounds(surface.rect));
    }
};

}  // namespace Platform
