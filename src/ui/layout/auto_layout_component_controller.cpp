/*
 * Collects an object's layout controllers once, then switches or removes them at once, at the end
 * of the frame or after a delay. The operations on them run Setup first, so they can be called
 * before OnCreated has done so. Delayed work runs in routines made by Following, and StartTimers
 * uses the same public methods for the delays in values.
 */
#include "ui/layout/auto_layout_component_controller.h"

#include "platform/widgets/controls/scroll_view.h"

namespace Norvik::inline UI {
namespace {

// The action and the wait arguments are taken by value, because they must live in the routine
// until the wait is over.
template <class Wait, class... Args>
Task<> Following(std::function<void()> action, Args... waitArgs) {
    co_await Wait(waitArgs...);
    action();
}

}  // namespace

NV_AutoLayoutComponentController& NV_AutoLayoutComponentController::AddAutoLayoutController(Object& object) {
    return object.GetOrAdd<NV_AutoLayoutComponentController>();
}

NV_AutoLayoutComponentController& NV_AutoLayoutComponentController::AddAutoLayoutControllerWithInit(
    Object& object, const NV_AutoLayoutComponentControllerInitValues& initValues) {
    const bool wasActive = object.IsActiveSelf();
    // Setup reads the values just once, so they have to be in place before it runs from OnCreated.
    // The object is kept inactive meanwhile.
    object.SetActive(false);
    NV_AutoLayoutComponentController& controller = AddAutoLayoutController(object);
    controller.values = initValues;
    object.SetActive(wasActive);
    return controller;
}

void NV_AutoLayoutComponentController::Setup() {
    // The flag is set before the work, because StartTimers calls methods that call Setup again and
    // would otherwise recurse without end.
    if (std::exchange(setupCompleted, true)) return;
    Collect();
    StartTimers();
}

void NV_AutoLayoutComponentController::EnableLayoutControllersUntilEndOfFrame() {
    EnableLayoutControllers();
    DisableLayoutControllersAtEndOfFrame();
}

void NV_AutoLayoutComponentController::DisableLayoutControllersAtEndOfFrame() {
    Setup();
    // On an inactive object the flag stays set without a routine, and OnEnabled takes the request
    // up later.
    if (std::exchange(isDisablingAtEOFScheduled, true) || !GetObject().IsActive()) return;
    StartRoutine(Following<EndOfFrame>([this] {
        Switch(false);
        isDisablingAtEOFScheduled = false;
    }));
}

void NV_AutoLayoutComponentController::DisableLayoutControllersAfter(float delayInSecs) {
    Setup();
    StartRoutine(Following<Seconds>([this] { Switch(false); }, delayInSecs));
}

void NV_AutoLayoutComponentController::RemoveLayoutControllers(bool removeSelf) {
    Setup();
    for (const auto& controller : std::exchange(layoutControllers, {})) {
        // A collected controller may have gone by now, with its object.
        if (controller) controller->Remove();
    }
    if (removeSelf) Remove();
    StopRoutines();
}

void NV_AutoLayoutComponentController::RemoveLayoutControllersAtEndOfFrame(bool removeSelf) {
    Setup();
    StartRoutine(Following<EndOfFrame>([this, removeSelf] { RemoveLayoutControllers(removeSelf); }));
}

void NV_AutoLayoutComponentController::RemoveLayoutControllersAfter(float delayInSecs, bool removeSelf) {
    Setup();
    StartRoutine(Following<Seconds>([this, removeSelf] { RemoveLayoutControllers(removeSelf); }, delayInSecs));
}

void NV_AutoLayoutComponentController::OnEnabled() {
    // The flag is cleared first, as the call would otherwise take the job for scheduled and
    // return.
    if (std::exchange(isDisablingAtEOFScheduled, false)) DisableLayoutControllersAtEndOfFrame();
}

void NV_AutoLayoutComponentController::Collect() {
    for (const Ref<LayoutController>& controller : GetObject().GetAllInChildren<LayoutController>()) {
        const Object& object = controller->GetObject();
        if (!values.includeChildren && &object != &GetObject()) continue;
        if (controller.As<ScrollView>() || object.Get<AlwaysLaidOut>()) continue;
        // With getEnabledComponentsOnly, a controller that is off at set-up stays out of the list,
        // so Switch never turns it on.
        if (controller->IsEnabled() || !values.getEnabledComponentsOnly) layoutControllers.push_back(controller);
    }
}

void NV_AutoLayoutComponentController::StartTimers() {
    const bool removes = values.autoRemoveAt > 0;
    const bool hasControllers = !layoutControllers.empty();
    // Switching off at or after the removal is pointless: with a disable time of 2 and a remove
    // time of 1, only the removal is scheduled.
    if (removes && values.autoDisableAt >= values.autoRemoveAt) values.autoDisableAt = 0;

    if (values.autoDisableAt > 0 && hasControllers) DisableLayoutControllersAfter(values.autoDisableAt);
    // Even with no controllers the timer is needed if this component is to remove itself.
    if (removes && (hasControllers || values.autoRemoveSelf)) {
        RemoveLayoutControllersAfter(values.autoRemoveAt, values.autoRemoveSelf);
    }
}

void NV_AutoLayoutComponentController::Switch(bool on) {
    Setup();
    for (const auto& controller : layoutControllers) {
        if (controller) controller->SetEnabled(on);
    }
}

void LayoutElementFollowHeight::OnFrame() {
    const float height = GetObject().SizeDelta().y;
    le->SetPreferredWidth(height);
    // The minimum is set as well, so that a layout short of space does not squeeze the width below
    // the height.
    le->SetMinWidth(height);
}

}  // namespace Norvik::inline UI
