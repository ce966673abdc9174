#pragma once

#include "platform/widgets/text_layout.h"
#include "platform/widgets/widget.h"

inline namespace Platform {

struct TextStyle {
    Font font;
    Color color = Color::Black();
    TextAlign align = TextAlign::Left;

    constexpr TextStyle In(Color value) const { return {font, value, align}; }
    constexpr TextStyle Aligned(TextAlign value) const { return {font, color, value}; }
    constexpr TextStyle Centered() const { return Aligned(TextAlign::Center); }
    constexpr TextStyle Sized(float size) const {
        TextStyle style = *this;
        style.font.size = size;
        return style;
    }
};

/// A label. It asks a layout for the width of its unwrapped text, and wraps when it gets less.
class Text final : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    explicit Text(const TextStyle& style = {}, std::string text = {});

    const std::string& GetText() const { return content.text; }
    void SetText(std::string value) { Reshape(content.text, std::move(value)); }
    void SetText(std::int64_t number) { SetText(std::to_string(number)); }
    /// Without its tags.
    std::string PlainText() { return Natural().PlainText(); }

    const Font& GetFont() const { return content.font; }
    void SetFont(const Font& value) { Reshape(content.font, value); }
    void SetStyle(const TextStyle& style);
    void SetAlign(TextAlign value) { Reshape(content.align, value); }
    void SetVerticalAlign(VerticalAlign value) { Repaint(verticalAlign, value); }
    /// Off for what a player or a server wrote, whose angle brackets are no tags.
    void SetRich(bool value) { Reshape(content.rich, value); }
    void SetWraps(bool value) { Reshape(wraps, value); }
    /// Lets the type shrink as far as that size to fit the rectangle.
    void SetSmallestSize(std::optional<float> value) { Reshape(smallestSize, value); }

    /// The text as it is laid out in the object's rectangle, and the top left corner of that layout.
    const TextLayout& Fitted();
    Vec2 TopLeft();
    /// It leaves its rectangle, or a word had to be broken.
    bool Overflows();
    /// The id of the link under a point of the world.
    std::optional<std::string> LinkAt(Vec2 world);

    void Paint(Painter& painter) override;
    std::optional<Object::Extent> Measure(int axis) override;

private:
    template <class T>
    void Reshape(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        natural.reset();
        fitted.reset();
        Relayout(field, std::move(value));
    }

    const TextLayout& Natural();
    TextLayout FitInto(Vec2 room);

    TextSpec content;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = true;
    std::optional<float> smallestSize;

    struct Painted {
        TextLayout::Picture picture;
        float pixelsPerPoint;
        Color baseColor;
    };
    struct Fit {
        Vec2 room;
        TextLayout layout;
        std::optional<Painted> painted;
    };
    std::optional<TextLayout> natural;
    std::optional<Fit> fitted;
};

}  // namespace Platform
