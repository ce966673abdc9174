#include "drive/inspection.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/scene/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/scroll_view.h"
#include "platform/widgets/image.h"
#include "platform/widgets/overhang.h"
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

bool IsLayer(const Object& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas && canvas->OverridesSorting();
}

/// The nearest object above that paints a box of its own: a card, a sheet, a button. What is drawn in a layer of its
/// own lies on no box below that.
const Object* BoxAround(const Object& object) {
    if (IsLayer(object)) return nullptr;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        const Ref<Image> image = above->Get<Image>();
        if (image && image->IsEnabled() && image->Alpha() > 0) return above;
        if (IsLayer(*above)) return nullptr;
    }
    return nullptr;
}

bool IsMarkedOverhang(const Object& object, const Object& box) {
    for (const Object* part = &object; part && part != &box; part = part->Parent()) {
        if (part->Get<Overhang>()) return true;
    }
    return false;
}

/// What would show of it, in the world, if the box did not clip it: for a text, its letters. The windows between the
/// box and the widget, such as a list's, still clip: what scrolls or slides out of them is meant to.
Rect ShownArea(Widget& widget, const Surface& surface, const Object& box) {
    Rect local = surface.rect;
    if (auto* text = dynamic_cast<Text*>(&widget)) {
        const Vec2 topLeft = text->TopLeft();
        const Vec2 size = text->Fitted().Size();
        local = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    }
    const auto outside = box.Parent() ? Canvas::SurfaceOf(*box.Parent()) : std::nullopt;
    Rect shown = surface.toWorld.Bounds(local).Intersection(outside ? outside->clip : Screen::Bounds());
    for (const Object* above = widget.GetObject().Parent(); above && above != &box; above = above->Parent()) {
        const Ref<Mask> window = above->Get<Mask>();
        if (window && window->IsEnabled()) shown = shown.Intersection(above->WorldRect());
    }
    return shown;
}

/// How many points the widget reaches beyond the box that it lies on, if it does and is not marked to.
std::optional<std::pair<const Object*, float>> Overhanging(Widget& widget, const Surface& surface) {
    constexpr float Slack = 1;  // in points: the rounding of a layout, and antialiasing
    const Object& object = widget.GetObject();
    const Object* box = BoxAround(object);
    if (!box || IsMarkedOverhang(object, *box)) return std::nullopt;
    const Rect shown = ShownArea(widget, surface, *box);
    if (shown.IsEmpty()) return std::nullopt;
    const Rect frame = box->WorldRect();
    const float beyond = std::max({frame.min.x - shown.min.x, frame.min.y - shown.min.y, shown.max.x - frame.max.x,
                                   shown.max.y - frame.max.y}) /
                         surface.pixelsPerPoint;
    if (beyond <= Slack) return std::nullopt;
    return std::pair{box, beyond};
}

}  // namespace

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    std::unordered_set<const Object*> overhanging;  // once for an object, whatever it is made of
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
        if ((text || isControl || (image && image->Alpha() > 0)) && !overhanging.contains(&object)) {
            if (const auto overhang = Overhanging(widget, surface); overhang && overhanging.insert(&object).second)
                note(fmt::format("it runs {:.0f} points out of {}", overhang->second, overhang->first->Path()));
        }
        const auto* control = dynamic_cast<Selectable*>(&widget);
        if (const auto size = control && control->TakesTaps() ? TooSmallToTap(*control, surface) : std::nullopt)
            note(fmt::format("it is {:.0f} by {:.0f} points, too small for a finger", size->x, size->y));
    });
    return flaws;
}
