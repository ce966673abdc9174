#pragma once

#include "ui/bundles/scene_object_ab.h"

namespace Norvik::inline UI {

enum class AvatarIdentifier { East, West, North, South };

/// A component that dresses its object as the avatar of a seat.
class IAvatarCreator {
public:
    virtual ~IAvatarCreator() = default;
    virtual void Setup(AvatarIdentifier identifier) = 0;
};

/// Tells each avatar that a `NV_SceneObjectAB` creates which seat it is for.
class NV_AvatarLoader final : public Component {
public:
    explicit NV_AvatarLoader(AvatarIdentifier identifier = {}) : identifier(identifier) {}

    /// Unless set, that of the same object.
    Ref<NV_SceneObjectAB> sceneObjectAB;
    AvatarIdentifier identifier;

private:
    void OnCreated() override {
        if (!sceneObjectAB) sceneObjectAB = GetObject().Get<NV_SceneObjectAB>();
        sceneObjectAB->OnSceneObjectCreated.Add(*this, [this](Object& avatar) {
            if (const auto creator = avatar.Get<IAvatarCreator>()) creator->Setup(identifier);
        });
    }
};

}  // namespace Norvik::inline UI
