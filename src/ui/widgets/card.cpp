/*
 * Runs a card that switches between a short and a long text. `Init` stores the keys and shows the
 * fitting one, and a tap flips `expanded` and starts `UpdateView`, which tells the owner before
 * and after the change.
 */
#include "ui/widgets/card.h"

#include "ui/views/views.h"

namespace Norvik::inline UI {
namespace {

/// Asks for the height at which the picture on its object fills the width that it was given.
class KeepProportions final : public Widget {
    // Gives no wish for the width, nor for anything while there is no sprite. A sprite of 640 by
    // 320 on a width of 300 asks for 300 * 320 / 640 = 150, so the width must be settled before
    // the height is measured.
    std::optional<Object::Extent> Measure(int axis) override {
        const SpritePtr& sprite = GetObject().Get<Image>()->GetSprite();
        if (axis == 0 || !sprite) return std::nullopt;
        return Object::Extent{0, GetObject().Width() * sprite->Size().y / sprite->Size().x};
    }
};

}  // namespace

// Leaves `expanded` as it is, so a card that is already open shows the new long text. Both keys
// must be stored before `UpdateView2` reads them.
void NV_Card::Init(const NV_CardItem& cardItem) {
    title->Set(cardItem.titleKey);
    const bool hasImage = !cardItem.imgAddress.spriteABAlias.empty();
    img->SetActive(hasImage);
    if (hasImage) img->Set(cardItem.imgAddress);
    textIntroKey = cardItem.textIntroKey;
    textFullKey = cardItem.textFullKey;
    UpdateView2();
}

void NV_Card::UpdateView2() const {
    text->Set(expanded ? textFullKey : textIntroKey);
}

void NV_Card::OnCreated() {
    if (!btnExpand) return;
    btnExpand->onClick.Add(*this, [this] {
        expanded = !expanded;
        StartRoutine(UpdateView());
    });
}

// `OnStart` runs this too, so the callbacks also come once without a tap. At the first one
// `expanded` already has its new value but the old text still shows; the wait for a frame lets the
// layout follow the new text before the second.
Task<> NV_Card::UpdateView() {
    if (OnBeforeExpandToggledAction) OnBeforeExpandToggledAction();
    if (btnExpandArrow) btnExpandArrow->SetRotation(expanded ? 180 : 0);
    UpdateView2();
    co_await NextFrame();
    if (OnAfterExpandToggledAction) OnAfterExpandToggledAction();
}

View ExpandableCardView(NV_Card& card) {
    View heading = Row({.gap = Space::S}, Localized(Type::Heading).Flex().Bind(card.title),
                       Icon("expand_more", 24, Palette::Primary).Bind(card.btnExpandArrow));
    return Tappable("Card",
                    OnCard(Column({.padding = Space::L, .gap = Space::M}, Art().Add<KeepProportions>().Bind(card.img),
                                  Column({.gap = Space::XS}, std::move(heading),
                                         Localized(Type::Body.In(Palette::InkMuted)).Name("Text").Bind(card.text)))))
        .Bind(card.btnExpand);
}

}  // namespace Norvik::inline UI
