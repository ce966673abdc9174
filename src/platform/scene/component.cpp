/*
 * Turns changes of the enabled flag, of the object's activity and of destruction into hook calls.
 * Most steps swap a flag and compare it with its old value, so that a hook runs only on a real
 * change. Starting, removal and per-frame hooks are not run here but queued on lists in World.
 */
#include "platform/scene/component.h"

#include "platform/core/unhandled.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

inline namespace Platform {

Object& Component::GetObject() const {
    if (!object) throw std::logic_error("The component is not on an object yet");
    return *object;
}

void Component::SetActive(bool active) const {
    GetObject().SetActive(active);
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) == value || !object) return;
    object->InvalidateLayout();
    Reconcile();
}

void Component::Remove() {
    Detail::World::Get().doomedComponents.emplace_back(this);
}

void Component::Want(Hook hook, bool wanted) {
    HookNeed& need = hookNeeds.at(hook);
    need.wanted = wanted;
    // The exchange comes last, so `listed` is set only for a started, living component that wants
    // the hook, and one still listed is not added twice.
    if (!wanted || !started || destroyed || std::exchange(need.listed, true)) return;
    Detail::World::Get().hooked.at(hook).emplace_back(this);
}

void Component::WantOnMove(Hook hook) {
    Want(hook, false);
    Detail::World::Get().moveWatchers.push_back({Ref<Component>(this), hook});
}

bool Component::CanRunRoutines() const {
    return !destroyed && object && object->IsActive();
}

void Component::Reconcile() {
    if (destroyed) return;
    if (object->IsActive() && !std::exchange(created, true)) RunIsolated([this] { OnCreated(); });

    // Read anew, because OnCreated may have disabled or destroyed the component or deactivated its
    // object.
    const bool shouldRun = enabled && !destroyed && object->IsActive();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun && !started) Detail::World::Get().toStart.emplace_back(this);
    RunIsolated([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(destroyed, true)) return;
    routines.Expire();
    if (std::exchange(running, false)) RunIsolated([this] { OnDisabled(); });
    if (created) RunIsolated([this] { OnDestroyed(); });
}

}  // namespace Platform
