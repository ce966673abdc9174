#pragma once

#include <memory>
#include <optional>

#include "platform/core/event.h"

inline namespace Platform {

/// One run of the app. While it lives, tasks run and `Static` values last; its end stops and destroys them all, so a
/// process may hold one run after another.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame with no scene. A `Stage` calls the four parts below itself, and does its own work between them.
    static void Step(double seconds);

    /// Moves the clocks, drains the dispatcher and raises `OnFrame`.
    static void BeginFrame(double seconds);
    static void ResumeTasks();
    static void ResumeEndOfFrameTasks();
    /// Frees what was retired.
    static void EndFrame();

    /// The moment of `Time::Real` at which a frame is next due for the tasks, alarms and posts, or none if only input
    /// can bring work: a host may sleep until then. A moment already come asks for the next frame at the frame rate.
    static std::optional<double> NextDue();

    /// For plain objects with work to do every frame.
    static Event<>& OnFrame();

    /// Ends an owner's life now and frees it at the end of the frame, so a state can be replaced from inside its own
    /// callback.
    static void Retire(std::unique_ptr<Owner> owner);
};

}  // namespace Platform
