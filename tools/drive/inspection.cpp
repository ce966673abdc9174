#include "drive/inspection.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/scene/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/scroll_view.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/bundles/image_ab.h"

namespace {

bool IsRaw(std::string_view text) {
    constexpr std::array Signs{"NV_", "GM_", "{0", "{1", "{2", "</"};
    return std::ranges::any_of(Signs, [text](const char* sign) { return Contains(text, sign); });
}

bool LacksItsPicture(const Image& image) {
    const Ref<Norvik::ImageAB> source = image.GetObject().Get<Norvik::ImageAB>();
    return source && !source->spriteNormal.Address().IsEmpty() && !source->spriteNormal.Exists();
}

bool IsOutOfReach(const Object& object) {
    const Rect rect = object.WorldRect();
    const Rect screen = Screen::Bounds().Grown(1);
    return !(screen.Contains(rect.min) && screen.Contains(rect.max)) && !object.GetInParents<ScrollView>();
}

/// What a finger can reach of a control that is wholly in view, in points, when that is too little either way. The
/// platform grows a small control to a finger's size, but a parent that clips can take that back.
std::optional<Vec2> TooSmallToTap(const Selectable& control, const Surface& surface) {
    constexpr float Finger = Selectable::SmallestTapArea - 0.5F;  // less the rounding of a layout
    const Rect shown = surface.toWorld.Bounds(surface.rect);
    if (shown.Intersection(surface.clip) != shown) return std::nullopt;
    const Rect reach = surface.toWorld.Bounds(control.TapArea()).Intersection(surface.clip);
    const Vec2 size = reach.Size() / surface.pixelsPerPoint;
    if (size.x >= Finger && size.y >= Finger) return std::nullopt;
    return size;
}

}  // namespace

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    Canvas::Walk(Canvas::Purpose::Draw, [&](Widget& widget, const Surface& surface) {
        const Object& object = widget.GetObject();
        const auto note = [&](std::string_view flaw) { flaws.push_back(fmt::format("{}: {}", object.Path(), flaw)); };

        auto* text = dynamic_cast<Text*>(&widget);
        const auto* image = dynamic_cast<Image*>(&widget);
        const bool isControl = widget.TakesTaps() && object.Get<Selectable>();
        if (text && IsRaw(text->PlainText())) note(fmt::format("\"{}\" is no text for a player", text->PlainText()));
        if (text && text->Overflows()) note(fmt::format("\"{}\" overflows", text->PlainText()));
        if (image && LacksItsPicture(*image)) note("its picture is missing");
        if ((text || isControl) && IsOutOfReach(object)) note("it leaves the screen");
        const auto* control = dynamic_cast<Selectable*>(&widget);
        if (const auto size = control && control->TakesTaps() ? TooSmallToTap(*control, surface) : std::nullopt)
            note(fmt::format("it is {:.0f} by {:.0f} points, too small for a finger", size->x, size->y));
    });
    return flaws;
}
