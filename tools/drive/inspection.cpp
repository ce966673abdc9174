#include "drive/inspection.h"

#include <algorithm>
#include <array>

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

}  // namespace

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    Canvas::Walk(Canvas::Purpose::Draw, [&](Widget& widget, const Surface&) {
        const Object& object = widget.GetObject();
        const auto note = [&](std::string_view flaw) { flaws.push_back(fmt::format("{}: {}", object.Path(), flaw)); };

        auto* text = dynamic_cast<Text*>(&widget);
        const auto* image = dynamic_cast<Image*>(&widget);
        const bool isControl = widget.TakesTaps() && object.Get<Selectable>();
        if (text && IsRaw(text->PlainText())) note(fmt::format("\"{}\" is no text for a player", text->PlainText()));
        if (text && text->Overflows()) note(fmt::format("\"{}\" overflows", text->PlainText()));
        if (image && LacksItsPicture(*image)) note("its picture is missing");
        if ((text || isControl) && IsOutOfReach(object)) note("it leaves the screen");
    });
    return flaws;
}
