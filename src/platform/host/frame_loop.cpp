#include "platform/host/frame_loop.h"

#include <atomic>
#include <thread>

#include <SDL.h>

#include "platform/core/dispatcher.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/host/heap.h"
#include "platform/host/window.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "platform/widgets/stage.h"

inline namespace Platform {
namespace {

using namespace std::chrono_literals;

/// For this long after a change of the picture, frames come at the frame rate, for whatever a frame hook changes a
/// little at a time.
constexpr auto SettleTime = 1s;
/// A signal does not always end a wait for events, and so a wait with nothing due ends after this long to look.
constexpr auto LongestWait = 1s;
/// The same while minimized, when the app is paused.
constexpr auto MinimizedWait = 250ms;

/// The kind of event with which another thread ends the loop's wait.
std::atomic<Uint32> wakeEvent = 0;

void Wake() {
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

/// Whether events wait to be handled.
bool EventsCame() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

}  // namespace

FrameLoop::FrameLoop(Window& window) : window(window) {
    Heap::KeepFreedMemory();
    if (wakeEvent == 0) wakeEvent = SDL_RegisterEvents(1);
    Dispatcher::SetWaker(&Wake);
}

FrameLoop::~FrameLoop() {
    Dispatcher::SetWaker(nullptr);
}

bool FrameLoop::Step(std::optional<Steady::time_point> wakeBy) {
    return Step(false, wakeBy);
}

bool FrameLoop::StepNow() {
    return Step(true, std::nullopt);
}

bool FrameLoop::Step(bool takeFrame, std::optional<Steady::time_point> wakeBy) {
    if (EventsCame()) inputCame = true;
    window.HandleEvents();
    if (window.IsClosed() || Stage::IsClosing()) return false;

    if (window.IsMinimized()) {
        const auto now = Steady::now();
        const auto end = std::min(now + MinimizedWait, wakeBy.value_or(now + MinimizedWait));
        if (end > now) window.WaitForEvent(std::chrono::ceil<std::chrono::milliseconds>(end - now));
        return true;
    }
    // Work may have been started between frames, as by a test.
    if (!takeFrame && !inputCame) nextDue = NextFrame();
    if (takeFrame || inputCame || (nextDue && Steady::now() >= *nextDue)) TakeFrame();
    Wait(takeFrame ? std::optional(frameDue) : nextDue, wakeBy);
    return true;
}

void FrameLoop::TakeFrame() {
    const Steady::time_point now = Steady::now();
    // A rest that the loop chose is game time like any other; only a frame that ran late loses its excess.
    if (resting) Time::PassRest(std::chrono::duration<double>(now - lastFrameEnd).count());
    Stage::Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    ++takenFrames;
    if (window.NeedsRedraw()) Stage::Invalidate();
    if (const DrawList* picture = Stage::Draw()) {
        window.Show(*picture);
        stillSince = now;
        ++drawnFrames;
        drawnSinceRelease = true;
    }
    inputCame = false;
    lastFrameEnd = Steady::now();

    // A late frame is not made up for.
    const Steady::duration period = Steady::duration(1s) / Device::TargetFrameRate();
    frameDue = std::max(frameDue + period, lastFrameEnd);
    resting = false;
    nextDue = NextFrame();
    resting = nextDue != frameDue;
    // Once in each still spell: the frames of a timer in between draw nothing, and trimming the heap is dear.
    if (resting && std::exchange(drawnSinceRelease, false)) {
        window.ReleaseUnseenTextures();
        Heap::ReturnFreedMemory();
    }
}

std::optional<FrameLoop::Steady::time_point> FrameLoop::NextFrame() {
    if (lastFrame - stillSince < SettleTime || Tween::AnyRunning() || Scenes::IsLoading()) return frameDue;
    const std::optional<double> due = Runtime::NextDue();
    if (!due) return std::nullopt;
    const auto wait = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(*due - Time::Real()));
    return std::max(lastFrame + wait, frameDue);
}

void FrameLoop::Wait(std::optional<Steady::time_point> until, std::optional<Steady::time_point> wakeBy) {
    const Steady::time_point now = Steady::now();
    Steady::time_point end = until.value_or(now + LongestWait);
    if (wakeBy) end = std::min(end, *wakeBy);
    if (end <= now) return;
    if (!resting && until) return std::this_thread::sleep_until(end);
    const auto timeout =
        std::chrono::ceil<std::chrono::milliseconds>(std::min<Steady::duration>(end - now, LongestWait));
    window.WaitForEvent(timeout);
}

}  // namespace Platform
