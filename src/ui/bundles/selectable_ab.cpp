#include "ui/bundles/selectable_ab.h"

#include "platform/widgets/image.h"

namespace Norvik::inline UI {

void SelectableAB::OnCreated() {
    if (!sprites.normal) sprites.normal = GetObject().Get<Image>()->GetSprite();
    GetObject().Get<Selectable>()->onStateChanged.Add(*this, &SelectableAB::ShowState);
    LoadAssets();
}

void SelectableAB::LoadAssets() {
    const auto load = [this](PathAB& path, SpritePtr& sprite) {
        if (SpritePtr found = path.Load<Sprite>(*this)) sprite = std::move(found);
    };
    load(spriteNormal, sprites.normal);
    load(spriteDisabled, sprites.disabled);
    load(spriteHighlighted, sprites.highlighted);
    load(spritePressed, sprites.pressed);
    ShowState();
}

void SelectableAB::ShowState() const {
    using enum Selectable::State;
    const Selectable::State state = GetObject().Get<Selectable>()->GetState();
    const SpritePtr& sprite = state == Pressed    ? sprites.pressed
                              : state == Disabled ? sprites.disabled
                                                  : sprites.normal;
    GetObject().Get<Image>()->SetSprite(sprite ? sprite : sprites.normal);
}

}  // namespace Norvik::inline UI
