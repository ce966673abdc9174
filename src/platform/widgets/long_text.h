#pragma once

#include <vector>

#include "platform/widgets/rich_text.h"
#include "platform/widgets/view.h"

inline namespace Platform {

/// A left-aligned rich text of any length, for a scroll view. Only the paragraphs in sight are laid out and drawn;
/// the height of one that has never been seen is an estimate.
class LongText final : public Graphic {
public:
    explicit LongText(const TextStyle& style = {}) : Graphic(style.color), font(style.font) {}

    const std::string& GetText() const { return markup; }
    /// However often it is set, it is read once a frame at most, and not while it is hidden.
    void SetText(std::string value);
    void Append(std::string_view more);

    /// The paragraphs in sight, without their tags.
    std::string VisibleText() const;

    void Paint(Painter& painter) override;
    std::optional<Object::Extent> Measure(int axis) override;

private:
    struct Paragraph {
        std::size_t begin = 0;  // bytes of the content
        std::size_t end = 0;
        float top = 0;
        float height = 0;
    };

    struct Shown {
        float top = 0;
        TextLayout layout;
        TextLayout::Picture picture;
    };

    /// The part in sight, in points from the top.
    struct Window {
        float top = 0;
        float bottom = 0;

        friend bool operator==(Window, Window) = default;
    };

    void OnEnabled() override { StartRoutine(FollowWindow()); }
    void OnDisabled() override { StopRoutines(); }
    Task<> FollowWindow();

    /// Brings the paragraphs up to date with the text and the width.
    void Split();
    /// After heights were corrected; the reader keeps their place although what is above it has grown.
    void Restack(float growthAbove);
    float TotalHeight() const { return paragraphs.empty() ? 0 : paragraphs.back().top + paragraphs.back().height; }
    std::optional<Window> InSight() const;
    /// Lays out what is in the window; false if that proved an estimate wrong, and so moved what is in it.
    bool Show(Window window);

    Font font;
    std::string markup;
    bool markupIsRead = true;
    RichText content;
    float width = 0;
    std::vector<Paragraph> paragraphs;
    std::optional<Window> shownWindow;
    std::vector<Shown> shown;
};

inline View LongTextView(const TextStyle& style) {
    return View().Add<SizeFitter>().Add<LongText>(style);
}

}  // namespace Platform
