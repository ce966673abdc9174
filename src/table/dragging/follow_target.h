#pragma once

#include "platform/scene/object.h"

/// Keeps its object on another, wherever in the tree that is. Once there, it rests until something moves.
class FollowTarget final : public Component {
public:
    Ref<Object> target;

private:
    void OnLateFrame() override {
        GetObject().SetPosition(target->Position());
        GetObject().SetWorldRotation(target->WorldRotation());
        // After its own move, which would wake it again at once.
        SetWantsLateFramesOnMove();
    }
};
