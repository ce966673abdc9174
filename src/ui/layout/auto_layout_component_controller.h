#pragma once

#include <vector>

#include "platform/widgets/layout.h"

namespace Norvik::inline UI {

struct NV_AutoLayoutComponentControllerInitValues {
    bool includeChildren = false;
    bool getEnabledComponentsOnly = false;
    float autoDisableAt = 0;  ///< Seconds after the set-up, if above 0; the next likewise.
    float autoRemoveAt = 0;
    bool autoRemoveSelf = false;
};

/// Marks an object whose layout, like a scroll view's, no auto-layout controller may switch or remove.
class AlwaysLaidOut final : public Component {};

/// Switches the layout controllers of its object on around a change of content, and off or away afterwards.
///
/// Layout costs nothing while nothing changes, and a layout that is off goes stale when the language does. So this is
/// for content that is to stay where it was put, such as cards that are animated from there.
class NV_AutoLayoutComponentController final : public Component {
public:
    /// The object's controller, which is added if it has none.
    static NV_AutoLayoutComponentController& AddAutoLayoutController(Object& object);
    static NV_AutoLayoutComponentController& AddAutoLayoutControllerWithInit(
        Object& object, const NV_AutoLayoutComponentControllerInitValues& initValues);

    /// Collects the layout controllers and starts the timers, once.
    void Setup();

    void EnableLayoutControllers() { Switch(true); }
    void EnableLayoutControllersUntilEndOfFrame();
    /// On an inactive object, at the end of the first frame in which it is active.
    void DisableLayoutControllersAtEndOfFrame();
    void DisableLayoutControllersAfter(float delayInSecs);

    void RemoveLayoutControllers(bool removeSelf);
    void RemoveLayoutControllersAtEndOfFrame(bool removeSelf);
    void RemoveLayoutControllersAfter(float delayInSecs, bool removeSelf);

    NV_AutoLayoutComponentControllerInitValues values;

private:
    void OnCreated() override { Setup(); }
    void OnEnabled() override;

    void Collect();
    void StartTimers();
    void Switch(bool on);

    std::vector<Ref<LayoutController>> layoutControllers;
    bool setupCompleted = false;
    bool isDisablingAtEOFScheduled = false;
};

/// Has a layout give its object a width equal to its height.
class LayoutElementFollowHeight final : public Component {
    void OnCreated() override { le = GetObject().GetOrAdd<LayoutElement>(); }
    void OnFrame() override;

    Ref<LayoutElement> le;
};

}  // namespace Norvik::inline UI
