#include "platform/host/frame_loop.h"

#include <chrono>
#include <thread>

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

void RunFrameLoop(Window& window) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point nextFrame = lastFrame;
    Steady::time_point stillSince = lastFrame;

    for (window.HandleEvents(); !window.IsClosed() && !Stage::IsClosing(); window.HandleEvents()) {
        if (window.IsMinimized()) {
            window.WaitForEvent(MinimizedWait);
            continue;
        }

        const Steady::time_point now = Steady::now();
        Stage::Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (window.NeedsRedraw()) Stage::Invalidate();
        if (const DrawList* picture = Stage::Draw()) {
            window.Show(*picture);
            stillSince = now;
        }

        // A late frame is not made up for.
        const Steady::duration period = Steady::duration(std::chrono::seconds(1)) / Device::TargetFrameRate();
        nextFrame = std::max(nextFrame + period, Steady::now());
        if (now - stillSince < DozeAfter) {
            std::this_thread::sleep_until(nextFrame);
        } else if (window.WaitForEvent(Doze)) {
            stillSince = now;
        }
    }
}

}  // namespace Platform
