#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

inline namespace Platform {
namespace Detail {

/// The scene's bookkeeping, shared by objects, components and the stage.
struct World {
    static World& Get();

    std::vector<std::unique_ptr<Object>> roots;

    std::vector<Ref<Component>> toStart;
    /// The components that run each hook: fixed steps, frames, late frames.
    std::array<std::vector<Ref<Component>>, 3> hooked;
    /// Components whose frame or late hook waits for the next change to any object's place, size or parent.
    struct MoveWatcher {
        Ref<Component> component;
        int hook;
    };
    std::vector<MoveWatcher> moveWatchers;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    bool pictureChanged = true;
    /// Whether an object has asked for layout since the last pass began.
    bool layoutChanged = true;
    bool closing = false;
};

}  // namespace Detail
}  // namespace Platform
