#include "platform/host/frame_loop.h"

#include <chrono>
#include <thread>

#include "platform/host/window.h"
#include "platform/widgets/stage.h"

inline namespace Platform {

void RunFrameLoop(Window& window) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point nextFrame = lastFrame;

    for (window.HandleEvents(); !window.IsClosed() && !Stage::IsClosing(); window.HandleEvents()) {
        if (window.IsMinimized()) {
            window.WaitForEvent();
            continue;
        }

        const Steady::time_point now = Steady::now();
        Stage::Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (window.NeedsRedraw()) Stage::Invalidate();
        if (const DrawList* picture = Stage::Draw()) window.Show(*picture);

        // A late frame is not made up for.
        const Steady::duration period = Steady::duration(std::chrono::seconds(1)) / Device::TargetFrameRate();
        nextFrame = std::max(nextFrame + period, Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace Platform
