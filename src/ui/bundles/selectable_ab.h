#pragma once

#include "platform/widgets/button.h"
#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

/// Gives the image of a control a themed sprite for each of its states.
class SelectableAB final : public ObjectAB {
public:
    struct Sprites {
        SpritePtr normal;
        SpritePtr pressed;
        SpritePtr disabled;
        SpritePtr highlighted;
    };

    void LoadAssets() override;

    PathAB spriteNormal;
    PathAB spritePressed;
    PathAB spriteDisabled;
    PathAB spriteHighlighted;
    /// A state whose sprite is not found keeps the one it has here; with none, it looks normal.
    Sprites sprites;

private:
    void OnCreated() override;
    void ShowState() const;
};

}  // namespace Norvik::inline UI
