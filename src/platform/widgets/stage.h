#pragma once

#include "platform/core/draw_list.h"
#include "platform/core/owner.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// Runs the scene, frame by frame, for the host. Make one after the `Runtime` and destroy it first: its end destroys
/// every object, with their hooks.
class Stage : public Owner {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() override;

    /// One frame: scene loads, starts, fixed steps, frame hooks, tasks, tweens, late hooks, layout, end-of-frame
    /// tasks, destructions.
    static void Step(double seconds);

    /// The picture, or null if nothing in it has changed since the last one.
    static const DrawList* Draw();
    /// Has the next `Draw` answer in any case.
    static void Invalidate();

    static void Pause(bool paused);
    static void Focus(bool focused);
    static void Quit();
    /// From `Quit`, or the stage's end, onwards.
    static bool IsClosing();

private:
    static void StartComponents();
    static void RunFixedSteps();
    static void RunHook(void (Component::*hook)(), Component::Hook kind);
    static void DestroyDoomed();
    template <class Notify>
    static void NotifyAll(Notify notify);
};

}  // namespace Platform
