#include "platform/host/frame_loop.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <limits>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/dispatcher.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/host/heap.h"
#include "platform/host/window.h"
#include "platform/io/file_descriptor.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "platform/widgets/stage.h"

inline namespace Platform {
namespace {

using namespace std::chrono_literals;

/// For this long after a change of the picture, frames come at the frame rate, for whatever a frame hook changes a
/// little at a time.
constexpr auto SettleTime = 1s;
/// The longest wait for events that SDL takes, some 24 days: in effect, until an event comes.
constexpr std::chrono::milliseconds Forever(std::numeric_limits<int>::max());

/// The kind of event with which another thread ends the loop's wait.
std::atomic<Uint32> wakeEvent = 0;

void Wake() {
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
    Window::Wake();
}

/// The write end of the pipe through which a signal reaches the watch, or -1.
std::atomic<int> signalPipe = -1;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only a lock-free atomic");

void OnSignal(int) {
    const int savedErrno = errno;
    if (const int pipe = signalPipe.load(); pipe >= 0) {
        constexpr char Byte = 1;
        std::ignore = write(pipe, &Byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

/// SIGINT and SIGTERM close the app, as its window's close button does. SDL's own handler only marks the signal for
/// the next look at the events, which a wait for events does not take, and the signal may come to any thread. So the
/// handler writes to a pipe, and a thread of its own, asleep on the other end, hands the signal on as a quit event, and
/// ends the wait at once.
class FrameLoop::SignalWatch {
public:
    SignalWatch() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        reading = FileDescriptor(ends[0]);
        writing = FileDescriptor(ends[1]);
        // A burst of signals must not block the handler once the pipe is full; one byte in it is enough.
        fcntl(writing.Number(), F_SETFL, O_NONBLOCK);
        signalPipe = writing.Number();

        struct sigaction ours{};
        ours.sa_handler = OnSignal;
        ours.sa_flags = SA_RESTART;
        sigemptyset(&ours.sa_mask);
        for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &ours, &previous[i]);
        watcher = std::jthread([this] { Watch(); });
    }
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    ~SignalWatch() {
        if (!watcher.joinable()) return;
        for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &previous[i], nullptr);
        signalPipe = -1;
        writing = FileDescriptor();  // which the watch reads as the end
        watcher.join();
    }

private:
    static constexpr std::array Signals{SIGINT, SIGTERM};

    void Watch() const {
        for (char byte = 0;;) {
            const auto count = read(reading.Number(), &byte, 1);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            Window::Wake();
        }
    }

    FileDescriptor reading;
    FileDescriptor writing;
    std::array<struct sigaction, Signals.size()> previous{};
    std::jthread watcher;
};

FrameLoop::FrameLoop(Window& window) : window(window), signals(std::make_unique<SignalWatch>()) {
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
    if (window.HandleEvents()) inputCame = true;
    if (window.IsClosed() || Stage::IsClosing()) return false;

    if (window.IsMinimized()) {
        Wait(wakeBy);
        return true;
    }
    // Work may have been started between frames, as by a test.
    if (!takeFrame && !inputCame) nextDue = NextFrame();
    if (takeFrame || inputCame || (nextDue && Steady::now() >= *nextDue)) TakeFrame();
    const std::optional<Steady::time_point> until = takeFrame ? std::optional(frameDue) : nextDue;
    const std::optional<Steady::time_point> end = until && wakeBy ? std::min(*until, *wakeBy) : until ? until : wakeBy;
    // Between frames at the frame rate a sleep is exact; events are handled at the next frame in any case.
    if (!resting && until) {
        std::this_thread::sleep_until(*end);
    } else {
        Wait(end);
    }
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

void FrameLoop::Wait(std::optional<Steady::time_point> until) {
    if (!until) {
        window.WaitForEvent(Forever);
        return;
    }
    const Steady::time_point now = Steady::now();
    if (*until > now)
        window.WaitForEvent(std::min(std::chrono::ceil<std::chrono::milliseconds>(*until - now), Forever));
}

}  // namespace Platform
