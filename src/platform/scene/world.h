#pragma once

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
    std::vector<Ref<Component>> fixedStepped;
    std::vector<Ref<Component>> stepped;
    std::vector<Ref<Component>> lateStepped;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    bool pictureChanged = true;
    bool closing = false;
};

}  // namespace Detail
}  // namespace Platform
