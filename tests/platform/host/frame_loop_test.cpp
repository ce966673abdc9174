#include "platform/host/frame_loop.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/core/dispatcher.h"
#include "platform/core/waits.h"
#include "platform/host/display_requests.h"
#include "platform/host/window.h"
#include "platform/io/file_descriptor.h"
#include "platform/io/network_transport.h"
#include "platform/io/web.h"
#include "support/stage_test.h"

namespace {

using namespace std::chrono_literals;
using Steady = FrameLoop::Steady;

constexpr auto Patience = 3s;

/// A real loop over an offscreen window, which nothing on it moves.
class FrameLoopTest : public StageTest {
protected:
    FrameLoopTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~FrameLoopTest() override { unsetenv("SDL_VIDEODRIVER"); }

    void SetUp() override {
        window.emplace("", DeviceProfile::Of(DeviceKind::Phone));
        loop.emplace(*window);
        ASSERT_TRUE(StepUntil([this] { return loop->IsResting(); }));
    }

    void TearDown() override {
        loop.reset();
        window.reset();
    }

    /// Steps the loop until the condition holds, and answers whether it came to hold in time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto end = Steady::now() + Patience;
        while (!condition() && Steady::now() < end) loop->Step(end);
        return condition();
    }

    /// How long it took until `done` was set, and in how many frames.
    struct Outcome {
        Steady::duration time;
        int frames;
    };
    Outcome Measure(const std::optional<Steady::time_point>& done) {
        const auto start = Steady::now();
        const int before = loop->TakenFrames();
        EXPECT_TRUE(StepUntil([&] { return done.has_value(); }));
        return {done.value_or(Steady::now()) - start, loop->TakenFrames() - before};
    }

    /// That the loop sleeps while nothing is due, and wakes at once for a task that falls due or a post from another
    /// thread, in no more than a frame or two.
    void ExpectSleepUntilDueOrPosted() {
        const int before = loop->TakenFrames();
        for (const auto end = Steady::now() + 1500ms; Steady::now() < end;) loop->Step(end);
        EXPECT_EQ(loop->TakenFrames(), before);

        // Once a second, as the probe of the connection is; the app's clocks stand still between frames, where each
        // task starts.
        for (int second = 1; second <= 2; ++second) {
            SCOPED_TRACE(second);
            loop->StepNow();
            std::optional<Steady::time_point> resumed;
            ResumeAfter(1, resumed);
            const Outcome due = Measure(resumed);
            EXPECT_GE(due.time, 970ms);
            EXPECT_LT(due.time, 1300ms);
            EXPECT_LE(due.frames, 2);
        }

        std::optional<Steady::time_point> ran;
        std::jthread poster([&ran] {
            std::this_thread::sleep_for(300ms);
            Dispatcher::Post([&ran] { ran = Steady::now(); });
        });
        const Outcome posted = Measure(ran);
        EXPECT_GE(posted.time, 290ms);
        EXPECT_LT(posted.time, 700ms);
        EXPECT_LE(posted.frames, 2);
    }

    Task<> ResumeAfter(double seconds, std::optional<Steady::time_point>& resumed) {
        co_await RealSeconds(seconds);
        resumed = Steady::now();
    }

    Task<> Fetch(std::string url, std::optional<Steady::time_point>& answered, std::string& body) {
        body = (co_await Web::Send({.url = url})).body;
        answered = Steady::now();
    }

    std::optional<Window> window;
    std::optional<FrameLoop> loop;
};

/// The same over a window on the real display, where the loop waits on the display's connection.
class FrameLoopWindowTest : public FrameLoopTest {
protected:
    FrameLoopWindowTest() { unsetenv("SDL_VIDEODRIVER"); }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        FrameLoopTest::SetUp();
    }
};

TEST_F(FrameLoopTest, WithNothingDueItTakesNoFrameUntilTheNextDueTimeOrAnEvent) {
    ExpectSleepUntilDueOrPosted();
}

TEST_F(FrameLoopWindowTest, WithNothingDueItTakesNoFrameUntilTheNextDueTimeOrAnEvent) {
    ExpectSleepUntilDueOrPosted();
}

TEST_F(FrameLoopWindowTest, InputThatXlibHasAlreadyReadEndsItsSleepAtOnce) {
    // A wait first, which reads the display, so that nothing else would.
    loop->Step(Steady::now() + 50ms);
    ASSERT_TRUE(QueueCloseRequests());
    const auto start = Steady::now();
    while (loop->Step(start + 3s) && Steady::now() < start + 3s) {
    }
    EXPECT_TRUE(window->IsClosed());
    EXPECT_LT(Steady::now() - start, 500ms);
}

/// Puts a quit event in SDL's queue in the frame `seconds` later, as SDL's own calls put events there, with no wake.
Task<> QuitAfter(double seconds) {
    co_await RealSeconds(seconds);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

bool QuitInAFrame() {
    QuitAfter(0.05);
    return true;
}

TEST_F(FrameLoopWindowTest, WhatIsHeldOrUnsentEndsASleepAfterOneThatFoundNothing) {
    const struct {
        const char* name;
        bool (*queue)();
    } cases[] = {
        {"read by Xlib while it waited for an answer", QueueCloseRequests},
        {"read by Xlib unasked", ReadCloseRequestsUnasked},
        {"left unsent in Xlib's buffer", LeaveCloseRequestsUnsent},
        {"put in SDL's queue by a frame", QuitInAFrame},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A wait that runs out with nothing come, which the next one may count on.
        const int before = loop->TakenFrames();
        loop->Step(Steady::now() + 50ms);
        ASSERT_EQ(loop->TakenFrames(), before);
        ASSERT_TRUE(each.queue());
        const auto start = Steady::now();
        while (loop->Step(start + 3s) && Steady::now() < start + 3s) {
        }
        EXPECT_TRUE(window->IsClosed());
        EXPECT_LT(Steady::now() - start, 500ms);

        TearDown();
        SetUp();
    }
}

TEST_F(FrameLoopTest, ItSleepsUntilTheMomentAskedForWithoutLookingInBetween) {
    const auto start = Steady::now();
    EXPECT_TRUE(loop->Step(start + 1600ms));
    EXPECT_GE(Steady::now() - start, 1550ms);
}

TEST_F(FrameLoopWindowTest, ASignalEndsItsSleepAtOnceAndClosesIt) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::jthread sender([signal] {
            std::this_thread::sleep_for(300ms);
            kill(getpid(), signal);
        });
        // A signal comes to whichever thread takes it, which here is not the loop's.
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, signal);
        sigset_t before;
        pthread_sigmask(SIG_BLOCK, &blocked, &before);
        // The display may send the window an event of its own meanwhile.
        const auto start = Steady::now();
        while (loop->Step(start + 5s) && Steady::now() < start + 5s) {
        }
        EXPECT_TRUE(window->IsClosed());
        EXPECT_LT(Steady::now() - start, 800ms);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);

        TearDown();
        SetUp();
    }
}

TEST_F(FrameLoopTest, AWebRequestThatIsAnsweredLaterWakesIt) {
    const FileDescriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener.Number(), generic, size), 0);
    ASSERT_EQ(listen(listener.Number(), 1), 0);
    ASSERT_EQ(getsockname(listener.Number(), generic, &size), 0);
    setenv("no_proxy", "127.0.0.1", true);
    Web::SetTransport(std::make_shared<NetworkTransport>());

    std::jthread server([&listener] {
        pollfd waiting{.fd = listener.Number(), .events = POLLIN};
        if (poll(&waiting, 1, 5000) != 1) return;
        const FileDescriptor peer(accept(listener.Number(), nullptr, nullptr));
        char request[4096];
        std::ignore = recv(peer.Number(), request, sizeof request, 0);
        std::this_thread::sleep_for(300ms);
        constexpr std::string_view Answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        send(peer.Number(), Answer.data(), Answer.size(), MSG_NOSIGNAL);
    });
    std::optional<Steady::time_point> answered;
    std::string body;
    Fetch("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", answered, body);
    const Outcome outcome = Measure(answered);
    EXPECT_GE(outcome.time, 290ms);
    EXPECT_LT(outcome.time, 500ms);
    EXPECT_EQ(body, "ok");
}

}  // namespace
