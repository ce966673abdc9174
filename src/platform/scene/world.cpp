#include "platform/scene/world.h"

#include "platform/core/static.h"

inline namespace Platform {

Detail::World& Detail::World::Get() {
    static Static<World> world;
    return *world;
}

}  // namespace Platform
