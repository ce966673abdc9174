#include "platform/core/owner.h"

#include "platform/core/task_state.h"

inline namespace Platform {
namespace {

void End(Detail::Lifetime& life) {
    life.alive = false;
    for (const auto& weak : std::exchange(life.tasks, {})) {
        if (const auto task = weak.lock(); task && task->BelongsTo(life)) task->Stop();
    }
}

}  // namespace

void Owner::Expire() {
    if (std::exchange(expired, true)) return;
    if (life) End(*life);
}

void Owner::Renew() {
    if (expired) return;
    if (const auto old = std::exchange(life, nullptr)) End(*old);
}

const std::shared_ptr<Detail::Lifetime>& Owner::Life() const {
    if (!life) life = std::make_shared<Detail::Lifetime>(Detail::Lifetime{.alive = !expired});
    return life;
}

}  // namespace Platform
