#pragma once

#include "platform/scene/object.h"

/// Keeps its object on another, wherever in the tree that is.
class FollowTarget final : public Component {
public:
    Ref<Object> target;

private:
    void OnLateFrame() override {
        GetObject().SetPosition(target->Position());
        GetObject().SetWorldRotation(target->WorldRotation());
    }
};
