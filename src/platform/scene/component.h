#pragma once

#include <array>

#include "platform/core/ref.h"
#include "platform/core/task.h"

inline namespace Platform {

class Object;
class Widget;

/// A behaviour of a scene object, which owns it. What a hook throws is logged, and the frame goes on.
///
/// A component comes to life the first time its object is active in the scene: parents before their children,
/// and after the whole of its template has been built and bound. Do not reach for the scene in a constructor.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const;

    /// Shows or hides the whole object.
    void SetActive(bool active) const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return running; }

    /// Destroys this component alone, at the end of the frame.
    void Remove();

    /// Makes `task` a routine: it also stops when the object is deactivated, and at once if it is inactive now.
    template <class T>
    Task<T> StartRoutine(Task<T> task) {
        task.OwnedBy(routines);
        if (!CanRunRoutines()) task.Stop();
        return task;
    }
    void StopRoutines() { routines.Reset(); }

    /// Spares drawing and layout a `dynamic_cast` for every component.
    virtual Widget* AsWidget() { return nullptr; }

protected:
    /// Once, enabled or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first frame; by then everything that was made with it has been created.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only if it was created. The objects that go with it are still there.
    virtual void OnDestroyed() {}

    virtual void OnResized() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Whether the stage runs the hook. A hook with nothing to do may switch itself off, so that it costs nothing in
    /// the frames of a still screen, and whatever gives it work again switches it back on; it runs from the next pass.
    void SetWantsFixedSteps(bool wanted) { Want(FixedSteps, wanted); }
    void SetWantsFrames(bool wanted) { Want(Frames, wanted); }
    void SetWantsLateFrames(bool wanted) { Want(LateFrames, wanted); }
    /// Switch the hook off until an object anywhere in the scene next changes its place, size, turn or parent: for
    /// a component that keeps up with objects that tell nobody when they move. The hook runs in the frame of the
    /// change if its pass is still to come, else in the next.
    void SetWantsFramesOnMove() { WantOnMove(Frames); }
    void SetWantsLateFramesOnMove() { WantOnMove(LateFrames); }

private:
    friend class Object;
    friend class Stage;

    // The base versions take the component off the stage's lists, so one without these hooks costs nothing per frame.
    virtual void OnFixedStep() { SetWantsFixedSteps(false); }
    virtual void OnFrame() { SetWantsFrames(false); }
    /// After this frame's tasks and tweens, before its layout.
    virtual void OnLateFrame() { SetWantsLateFrames(false); }

    enum Hook { FixedSteps, Frames, LateFrames, HookCount };
    /// A component is on the stage's list of a hook from its start while it wants the hook; the stage drops it after a
    /// pass in which it did not.
    struct HookNeed {
        bool wanted = true;
        bool listed = false;
    };
    void Want(Hook hook, bool wanted);
    void WantOnMove(Hook hook);

    bool CanRunRoutines() const;
    /// Runs the hooks that the enabled flag and the object's activity call for.
    void Reconcile();
    void NotifyDestroyed();

    Object* object = nullptr;
    Scope routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    std::array<HookNeed, HookCount> hookNeeds;
};

}  // namespace Platform
