#include "platform/host/frame_loop.h"

#include <thread>

#include "platform/host/heap.h"
#include "platform/host/window.h"
#include "platform/widgets/stage.h"

inline namespace Platform {
namespace {

using namespace std::chrono_literals;

/// After this long with no input and no change of the picture, frames come further apart until there is either.
constexpr auto DozeAfter = 1s;
constexpr auto Doze = 50ms;
/// A signal does not always end a wait for events.
constexpr auto MinimizedWait = 250ms;

}  // namespace

FrameLoop::FrameLoop(Window& window) : window(window) {
    Heap::KeepFreedMemory();
}

bool FrameLoop::Step() {
    window.HandleEvents();
    if (window.IsClosed() || Stage::IsClosing()) return false;

    if (window.IsMinimized()) {
        window.WaitForEvent(MinimizedWait);
    } else {
        TakeFrame();
        WaitForNextFrame();
    }
    return true;
}

void FrameLoop::TakeFrame() {
    const Steady::time_point now = Steady::now();
    Stage::Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    if (window.NeedsRedraw()) Stage::Invalidate();
    if (const DrawList* picture = Stage::Draw()) {
        window.Show(*picture);
        stillSince = now;
        ++drawnFrames;
    }
}

void FrameLoop::WaitForNextFrame() {
    // A late frame is not made up for.
    const Steady::duration period = Steady::duration(std::chrono::seconds(1)) / Device::TargetFrameRate();
    nextFrame = std::max(nextFrame + period, Steady::now());
    const bool wasDozing = std::exchange(dozing, lastFrame - stillSince >= DozeAfter);
    if (!dozing) return std::this_thread::sleep_until(nextFrame);

    if (!wasDozing) {
        window.ReleaseUnseenTextures();
        Heap::ReturnFreedMemory();
    }
    if (window.WaitForEvent(Doze)) stillSince = lastFrame;
}

}  // namespace Platform
