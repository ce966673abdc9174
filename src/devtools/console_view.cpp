#include "devtools/console_view.h"

#include "ui/views/views.h"

namespace Norvik {
namespace {

/// Holds the scroll view of its object at the end, from when it gets there until the reader touches it.
class EndFollower final : public Component, public IPressHandler, public IWheelHandler {
    void OnPress(const PointerEvent&) override { following = false; }
    void OnWheel(const PointerEvent&) override { following = false; }

    void OnLateFrame() override {
        constexpr float Slack = 1;
        ScrollView& scroll = *GetObject().Get<ScrollView>();
        const float left = scroll.Range() - scroll.Offset();
        if (left <= Slack) {
            following = following || !Pointer::IsDown();
        } else if (following) {
            scroll.SetOffset(scroll.Range());
        }
    }

    bool following = true;
};

}  // namespace

View ConsoleView(std::string name, Ref<LongText>& text, Color plain) {
    View lines = Column({.padding = {0, Space::M}}, LongTextView(Type::Caption.In(plain)).Bind(text));
    return Column({.padding = {Space::S, 0}},
                  VerticalScroll(std::move(lines)).Name(std::move(name)).Add<EndFollower>().MinHeight(0).Flex())
        .Background(Palette::Ink, Radius::M)
        .MinHeight(0)
        .Flex();
}

}  // namespace Norvik
