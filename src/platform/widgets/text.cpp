/*
 * Keeps a label's layouts and answers its measuring, hit testing and painting from them. The
 * unwrapped layout and the one fitted to the rectangle are made when first asked for and dropped
 * by a setter that changes the content; the fitted one is also replaced when the rectangle's size
 * changes. Layouts count y downwards and objects upwards, so y changes sign wherever the two meet.
 */
#include "platform/widgets/text.h"

#include <limits>

#include "platform/widgets/painter.h"

inline namespace Platform {
namespace {

constexpr float Slack = 0.5F;  // rounding in layouts must not make a text wrap or shrink
constexpr float ShrinkStep = 0.5F;

// A broken word counts as not fitting, so the type goes on shrinking until the longest word is
// whole or the smallest size is reached.
bool Fits(const TextLayout& layout, Vec2 room) {
    return layout.Size().x <= room.x + Slack && layout.Size().y <= room.y + Slack && !layout.BreaksAWord();
}

}  // namespace

Text::Text(const TextStyle& style, std::string text)
    : Graphic(style.color), content{.text = std::move(text), .font = style.font, .align = style.align} {}

void Text::SetStyle(const TextStyle& style) {
    SetFont(style.font);
    SetColor(style.color);
    SetAlign(style.align);
}

// Replacing the fit also drops its painted picture, so the two cannot get out of step. The
// reference holds until the next refit or reshaping setter.
const TextLayout& Text::Fitted() {
    const Vec2 room = GetObject().Size();
    if (!fitted || fitted->room != room) fitted.emplace(Fit{room, FitInto(room), {}});
    return fitted->layout;
}

// Both align enums count 0, 1, 2 and so serve as halves of the spare room: a centred layout 60
// wide in a rectangle of 100 starts 40 * 1 / 2 = 20 in. If the text is too large the spare room is
// negative, and centred text sticks out equally on both sides.
Vec2 Text::TopLeft() {
    const Rect rect = GetObject().LocalRect();
    const Vec2 spare = rect.Size() - Fitted().Size();
    return {rect.min.x + spare.x * static_cast<float>(content.align) / 2,
            rect.max.y - spare.y * static_cast<float>(verticalAlign) / 2};
}

bool Text::Overflows() {
    return !content.text.empty() && !Fits(Fitted(), GetObject().Size());
}

std::optional<std::string> Text::LinkAt(Vec2 world) {
    const Vec2 offset = GetObject().ToWorld().Inverse()(world) - TopLeft();
    return Fitted().LinkAt({offset.x, -offset.y});
}

void Text::Paint(Painter& painter) {
    if (content.text.empty() || Alpha() <= 0) return;
    const TextLayout& layout = Fitted();
    const float density = painter.GetSurface().pixelsPerPoint;
    // Text with colour tags has its opaque colour painted in and gets only the alpha when stamped.
    // Other text is painted white and tinted, so recolouring or fading it needs no new picture.
    const Color baseColor = layout.HasOwnColors() ? GetColor().WithAlpha(1) : Color::White();

    auto& painted = fitted->painted;
    if (!painted || painted->pixelsPerPoint != density || painted->baseColor != baseColor) {
        painted = {layout.Paint(density, baseColor), density, baseColor};
    }
    // The picture's offset is in pixels: 4 pixels at a density of 2 are 2 points.
    const Vec2 offset = painted->picture.offset / density;
    painter.Stamp(*painted->picture.texture, TopLeft() + Vec2{offset.x, -offset.y},
                  layout.HasOwnColors() ? Color::White(Alpha()) : GetColor());
}

// Axis 0 is the width, anything else the height. The height of a wrapping text follows from the
// object's current width, so that must be settled first.
std::optional<Object::Extent> Text::Measure(int axis) {
    if (axis == 0) {
        const float width = std::ceil(Natural().Size().x);
        return Object::Extent{wraps || smallestSize ? 0 : width, width};
    }
    // A line that only shrinks keeps its full height, so that its neighbours stay in place.
    const TextLayout layout = wraps ? FitInto({GetObject().Width(), std::numeric_limits<float>::max()}) : Natural();
    const float height = std::ceil(layout.Size().y);
    return Object::Extent{height, height};
}

const TextLayout& Text::Natural() {
    if (!natural) natural.emplace(content);
    return *natural;
}

// Wraps only if the unwrapped text is too wide, then shrinks step by step. From size 16 with a
// smallest size of 11.2 it tries 15.5, 15 and so on to 11.5, then 11.2 itself. That last layout is
// returned even if it does not fit, which `Overflows` then reports.
TextLayout Text::FitInto(Vec2 room) {
    TextSpec attempt = content;
    if (wraps && Natural().Size().x > room.x + Slack) attempt.wrapWidth = std::max(room.x, 1.0F);
    TextLayout layout = attempt.wrapWidth ? TextLayout(attempt) : Natural();

    while (smallestSize && attempt.font.size > *smallestSize && !Fits(layout, room)) {
        attempt.font.size = std::max(attempt.font.size - ShrinkStep, *smallestSize);
        layout = TextLayout(attempt);
    }
    return layout;
}

}  // namespace Platform
