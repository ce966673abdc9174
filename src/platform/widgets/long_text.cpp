/*
 * Splits the text into paragraphs with estimated heights, so that a scroll view gets a total
 * height without a full layout. At the end of each frame the visible window is worked out, and
 * only paragraphs touching it are laid out. A measured height that differs from its estimate
 * restacks the paragraphs and moves the window's content, so the pass repeats a few times.
 * Painting uses just the layouts kept by the last such pass.
 */
#include "platform/widgets/long_text.h"

#include "platform/widgets/controls/scroll_view.h"

inline namespace Platform {
namespace {

/// In bytes. A longer paragraph is cut in pieces, so that none needs a huge texture.
constexpr std::size_t LongestParagraph = 2000;
constexpr float UsualLetterWidth = 0.53F;  // of the type size
constexpr int MostCorrectionsPerFrame = 4;

// Returns the line feed's index, or else a cut at most 2000 bytes on, moved back so that it never
// falls inside a multi-byte character.
std::size_t EndOfParagraph(std::string_view text, std::size_t begin) {
    const std::string_view piece = text.substr(begin, LongestParagraph);
    if (const std::size_t lineBreak = piece.find('\n'); lineBreak != piece.npos) return begin + lineBreak;
    std::size_t end = begin + piece.size();
    while (end < text.size() && !StartsCharacter(text[end])) --end;
    return end;
}

}  // namespace

void LongText::SetText(std::string value) {
    // Compared first, because the next statement moves the value away.
    if (value != markup) markupIsRead = false;
    Relayout(markup, std::move(value));
}

void LongText::Append(std::string_view more) {
    markup += more;
    markupIsRead = false;
    GetObject().InvalidateLayout();
}

std::string LongText::VisibleText() const {
    std::string text;
    for (const Shown& paragraph : shown) text += paragraph.layout.PlainText() + '\n';
    return text;
}

// The height depends on the width, so the object's width must be settled before this is asked for
// the vertical axis.
std::optional<Object::Extent> LongText::Measure(int axis) {
    if (axis == 0) return std::nullopt;
    Split();
    return Object::Extent{TotalHeight(), TotalHeight()};
}

void LongText::Paint(Painter& painter) {
    const float density = painter.GetSurface().pixelsPerPoint;
    for (Shown& paragraph : shown) {
        // Kept in the paragraph because the painter's batches hold only a pointer to the texture.
        // Opacity is left to the stamp below.
        paragraph.picture = paragraph.layout.Paint(density, GetColor().WithAlpha(1));
        const Vec2 offset = paragraph.picture.offset / density;
        painter.Stamp(*paragraph.picture.texture,
                      painter.Bounds().PointAt(Anchor::TopLeft) + Vec2{offset.x, -offset.y - paragraph.top},
                      paragraph.layout.HasOwnColors() ? Color::White(Alpha()) : GetColor());
    }
}

// At the end of the frame, when a scroll view and the layout have had their say.
Task<> LongText::FollowWindow() {
    while (true) {
        co_await EndOfFrame();
        Split();
        // A corrected height shifts what is in sight, so the window is read again. If the limit is
        // reached, the next frame carries on.
        for (int i = 0; i < MostCorrectionsPerFrame; ++i) {
            const std::optional<Window> window = InSight();
            if (!window || window == shownWindow || Show(*window)) break;
        }
    }
}

void LongText::Split() {
    if (markupIsRead && width == GetObject().Width()) return;
    if (std::exchange(width, GetObject().Width()) != width) paragraphs.clear();
    if (!std::exchange(markupIsRead, true)) {
        // The last paragraph is dropped even when text was only added, since the addition may
        // continue it.
        const RichText old = std::exchange(content, ParseRichText(markup));
        // A log only grows, and what is known of its earlier paragraphs stays true.
        paragraphs.resize(content.text.starts_with(old.text) && !paragraphs.empty() ? paragraphs.size() - 1 : 0);
    }

    const std::string& text = content.text;
    // Skips a line feed but not a mere cut, and steps past the end of the text to stop the loop.
    const auto after = [&](std::size_t end) { return end == text.size() || text[end] == '\n' ? end + 1 : end; };
    const float lineHeight = TextLayout({.font = font}).Size().y * font.lineSpacing;
    const float lettersPerLine = std::max(width / (font.size * UsualLetterWidth), 1.0F);
    for (std::size_t begin = paragraphs.empty() ? 0 : after(paragraphs.back().end); begin < text.size();) {
        const std::size_t end = EndOfParagraph(text, begin);
        // At width 530 and type size 10, a line holds about 100 letters, so 250 bytes count as 3
        // lines. An empty paragraph still takes one.
        const float lines = std::max(std::ceil(static_cast<float>(end - begin) / lettersPerLine), 1.0F);
        paragraphs.push_back({begin, end, TotalHeight(), lines * lineHeight});
        begin = after(end);
    }
    // Makes the next pass lay out again even if the window has not moved.
    shownWindow.reset();
}

void LongText::Restack(float growthAbove) {
    const Ref<ScrollView> scroll = GetObject().GetInParents<ScrollView>();
    // Must be read before the layout changes the content's height.
    const bool wasAtEnd = scroll && scroll->NormalizedPosition() == 0;

    float top = 0;
    for (Paragraph& paragraph : paragraphs) paragraph.top = std::exchange(top, top + paragraph.height);
    GetObject().InvalidateLayout();
    // Done at once, so that the scroll position below is set against the new height.
    Layout::Update();

    if (wasAtEnd) {
        scroll->SetNormalizedPosition(0);
    } else if (scroll) {
        scroll->Content().SetAnchoredPosition(scroll->Content().AnchoredPosition() + Vec2{0, growthAbove});
    }
}

std::optional<LongText::Window> LongText::InSight() const {
    const std::optional<Surface> surface = Canvas::SurfaceOf(GetObject());
    if (!surface) return std::nullopt;
    // The clip is brought into the object's own space, where y points up; the window counts
    // downwards from the top edge.
    const Rect clip = surface->toWorld.Inverse().Bounds(surface->clip);
    return Window{surface->rect.max.y - clip.max.y, surface->rect.max.y - clip.min.y};
}

bool LongText::Show(Window window) {
    std::vector<Shown> next;
    float growthAbove = 0;
    bool estimatesHeld = true;
    const auto bottomOf = [](const Paragraph& paragraph) { return paragraph.top + paragraph.height; };
    // Starts at the first paragraph whose bottom lies below the window's top. With bottoms at 10,
    // 30 and 60 and a window from 10 to 35, that is the second, and the third is the last. Tops
    // stay unchanged until the restacking, so the walk is not disturbed.
    for (auto paragraph = std::ranges::upper_bound(paragraphs, window.top, {}, bottomOf);
         paragraph != paragraphs.end() && paragraph->top < window.bottom; ++paragraph) {
        const TextLayout layout(
            {.text = content.Markup(paragraph->begin, paragraph->end), .font = font, .wrapWidth = width});
        next.push_back({paragraph->top, layout, {}});

        const float height = layout.Size().y + layout.CaretAt(0).height * (font.lineSpacing - 1);
        if (std::abs(height - paragraph->height) < 0.1F) continue;
        // Growth of a paragraph that starts inside the window pushes only what is below it, so it
        // needs no scroll correction.
        if (paragraph->top < window.top) growthAbove += height - paragraph->height;
        paragraph->height = height;
        estimatesHeld = false;
    }
    // The pictures that stay in sight must live until they are asked for again.
    for (Shown& paragraph : next) {
        const auto same = std::ranges::find(shown, paragraph.top, &Shown::top);
        if (same != shown.end()) paragraph.picture = same->picture;
    }
    shown = std::move(next);
    // Left empty after a correction, so that the same window is not taken as done.
    shownWindow = estimatesHeld ? std::optional(window) : std::nullopt;
    GetObject().InvalidatePicture();
    if (!estimatesHeld) Restack(growthAbove);
    return estimatesHeld;
}

}  // namespace Platform
