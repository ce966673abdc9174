#pragma once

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

private:
    friend class Object;
    friend class Stage;

    // The base versions take the component off the stage's lists, so one without these hooks costs nothing per frame.
    virtual void OnFixedStep() { wantsFixedSteps = false; }
    virtual void OnFrame() { wantsFrames = false; }
    /// After this frame's tasks and tweens, before its layout.
    virtual void OnLateFrame() { wantsLateFrames = false; }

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
    bool wantsFixedSteps = true;
    bool wantsFrames = true;
    bool wantsLateFrames = true;
};

}  // namespace Platform
