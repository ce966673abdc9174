/*
 * Exercises coroutine tasks by starting them, advancing frames by hand and checking what became of
 * them. Small coroutines supply the waits, failures and endless loops, and `Outcome` turns the way
 * a task ended into text that a test can compare. The later tests check when the next frame is due
 * and how real time becomes game time. The last one stands outside the fixture, as it builds and
 * ends a `Runtime` of its own twice.
 */
#include "platform/core/task.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/core/alarm.h"
#include "platform/core/dispatcher.h"
#include "platform/core/static.h"
#include "support/runtime_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = RuntimeTest;

Task<int> ValueAfter(double seconds, int value) {
    co_await Seconds(seconds);
    co_return value;
}

Task<> FailAfter(double seconds) {
    co_await Seconds(seconds);
    throw std::runtime_error("broken");
}

Task<> Sleep(double seconds) {
    co_await Seconds(seconds);
}

// Awaits its own copy of the handle, so several outcomes can wait for one task. Cancellation and
// timeout arrive as exceptions too, so they read as the text of `Cancelled()` or `TimedOut()`.
template <class T>
Task<std::string> Outcome(Task<T> task) {
    try {
        co_await task;
        co_return "done";
    } catch (const std::exception& error) {
        co_return error.what();
    }
}

struct Worker : Owner {
    int steps = 0;

    Task<> Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }

    // The reset destroys this worker while its coroutine runs, so nothing after it may touch a
    // member; `waitAgain` is a parameter and lives in the coroutine's own frame.
    Task<int> EndSelf(std::unique_ptr<Worker>* holder, bool waitAgain) {
        co_await NextFrame();
        holder->reset();
        if (waitAgain) co_await Completed();
        co_return 7;
    }
};

TEST_F(TaskTest, RunsAtOnceAndServesEveryWaiter) {
    const Task<int> task = ValueAfter(1, 42);
    const auto first = Outcome(task);
    const auto second = Outcome(task);
    // A frame here is a sixtieth of a second: after 59 the one-second wait still runs, and the
    // 60th ends it.
    Step(59);
    EXPECT_TRUE(task.IsRunning());
    Step();
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(first.Result(), "done");
    EXPECT_EQ(second.Result(), "done");
}

TEST_F(TaskTest, DiesWithItsOwnerAndCancelsItsWaiters) {
    auto worker = std::make_unique<Worker>();
    const auto outcome = Outcome(worker->Count());
    Step(2);
    // The call itself runs to the first wait and counts 1; two frames add 2.
    EXPECT_EQ(worker->steps, 3);
    worker.reset();
    Step();
    EXPECT_EQ(outcome.Result(), Cancelled().what());
}

TEST_F(TaskTest, ThatDestroysItsOwnerCompletesOnlyIfItDoesNotWaitAgain) {
    for (const bool waitAgain : {false, true}) {
        auto worker = std::make_unique<Worker>();
        const Task<int> task = worker->EndSelf(&worker, waitAgain);
        Step();
        EXPECT_EQ(task.Succeeded(), !waitAgain);
        EXPECT_EQ(task.IsCancelled(), waitAgain);
    }
}

TEST_F(TaskTest, CanBeGivenToAnotherOwner) {
    Scope first;
    Scope second;
    // The later owner replaces the earlier one, so resetting `first` must leave the task running.
    const Task<> task = Sleep(10).OwnedBy(first).OwnedBy(second);
    first.Reset();
    EXPECT_TRUE(task.IsRunning());
    second.Reset();
    EXPECT_TRUE(task.IsCancelled());
    // A scope that has been reset can still take new tasks.
    EXPECT_TRUE(Sleep(10).OwnedBy(second).IsRunning());
}

TEST_F(TaskTest, AFailureIsUnhandledOnlyIfNobodyAwaitedIt) {
    Outcome(FailAfter(0));
    // This waiter is stopped before the failure comes. The task still counts as awaited, so the
    // error is logged instead of being unhandled.
    Outcome(FailAfter(0)).Stop();
    Step();
    EXPECT_THAT(TakeUnhandled(), ElementsAre());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken")));

    FailAfter(0);
    Step();
    EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, CombinesAllAnyAndTimeOut) {
    // The failure at 1 s shows only once the sleep of 2 s is over too, so this still runs at 1.5 s
    // and reads "broken" at 2.5 s.
    const auto all = Outcome(WhenAll({FailAfter(1), Sleep(2)}));
    // The result is the index of the first to finish: the sleep of 1 s, at index 1.
    const auto any = WhenAny({Sleep(2), Sleep(1)});
    const auto late = Outcome(WithTimeout(ValueAfter(2, 1), 1));
    const auto inTime = WithTimeout(ValueAfter(0.5, 5), 1);
    Wait(1.5);
    EXPECT_TRUE(all.IsRunning());
    EXPECT_EQ(any.Result(), 1U);
    EXPECT_EQ(late.Result(), TimedOut().what());
    EXPECT_EQ(inTime.Result(), 5);
    Wait(1);
    EXPECT_EQ(all.Result(), "broken");
}

TEST_F(TaskTest, ASourceKeepsItsFirstAnswerAndCancelsWhenDropped) {
    const TaskSource<int> answered;
    answered.SetResult(1);
    answered.SetResult(2);
    EXPECT_EQ(answered.GetTask().Result(), 1);

    // The temporary source dies at the end of this statement without an answer, which cancels its
    // task.
    const auto dropped = Outcome(TaskSource<>().GetTask());
    Step();
    EXPECT_EQ(dropped.Result(), Cancelled().what());
}

TEST_F(TaskTest, WorkPostedFromAThreadRunsInTheNextFrame) {
    std::thread::id ranOn;
    // Joining first makes sure that the work is posted before the frame. If it never ran, `ranOn`
    // would keep the id of no thread and the comparison would fail.
    std::thread([&] { Dispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

Task<> WaitFor(Until until) {
    co_await until;
}

/// What a host that sleeps while nothing is due would sleep until.
TEST_F(TaskTest, KnowsWhenTheNextFrameIsDue) {
    Step();
    EXPECT_EQ(Runtime::NextDue(), std::nullopt);
    // A bare condition names no moment, so it adds nothing to the next due time.
    const auto waiting = WaitFor(Until([] { return false; }));
    EXPECT_EQ(Runtime::NextDue(), std::nullopt);

    Time::SetScale(0.5);
    const auto game = Sleep(2);
    // At half speed, 2 s of game time take 4 s of real time.
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 4, 1e-3);
    const auto real = WaitFor(Until::OrRealTime([] { return false; }, Time::Real() + 3));
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 3, 1e-3);
    Alarm alarm;
    // Half a second of game time is 1 s of real time here, sooner than the 3 s of `real`.
    alarm.SetGameTime(Time::Game() + 0.5);
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 1, 1e-3);

    // An alarm counts until a frame has come at its moment; a frame in the rest of the list comes at once.
    Time::PassRest(1);
    Runtime::Step(1);
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 2, 1e-3);
    const auto frames = Sleep(0);
    EXPECT_EQ(Runtime::NextDue(), Time::Real());
    Dispatcher::Post([] {});
    Step();
    EXPECT_TRUE(real.IsRunning());
    EXPECT_TRUE(waiting.IsRunning());
}

/// A host asks after each frame and again before the next; the answer must follow what changes in between.
TEST_F(TaskTest, TheNextDueFollowsWhatChangesBetweenFrames) {
    Step();
    const auto later = Sleep(4);
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 4, 1e-3);
    // The sleep is counted in game time, so doubling the scale halves the real time left, from 4 s
    // to 2 s.
    Time::SetScale(2);
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 2, 1e-3);
    const auto sooner = Sleep(1);
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 0.5, 1e-3);

    Time::PassRest(0.5);
    Runtime::Step(0.5);
    EXPECT_FALSE(sooner.IsRunning());
    // Half a second at double speed used up 1 of the 4 s, and the other 3 take 1.5 s.
    EXPECT_NEAR(Runtime::NextDue().value(), Time::Real() + 1.5, 1e-3);
    Time::PassRest(1.5);
    Runtime::Step(1.5);
    EXPECT_FALSE(later.IsRunning());
    EXPECT_EQ(Runtime::NextDue(), std::nullopt);
}

/// Counts how often it is tested; it cannot be over before its moment of real time.
class CountedDelay final : public Detail::Wait {
public:
    CountedDelay(double until, int& tests) : until(until), tests(tests) {}

    // Clamped to the present, so a moment already passed is due now and not in the past.
    std::optional<double> Due() const override { return std::max(until, Time::Real()); }
    std::optional<Moment> NotBefore() const override { return Moment{.time = until}; }

private:
    bool IsOver() override {
        ++tests;
        return Time::Real() >= until;
    }

    double until;
    // Refers to the test's counter, which must outlive the waiting task.
    int& tests;
};

Task<> WaitCounted(double until, int& tests) {
    co_await CountedDelay(until, tests);
}

// An idle frame passes over a long delay without reaching into its task.
TEST_F(TaskTest, AWaitIsNotTestedBeforeTheMomentThatItCannotEndBefore) {
    int tests = 0;
    const double moment = Time::Real() + 0.95;
    const auto waiting = WaitCounted(moment, tests);
    // Nine frames reach 0.9 s, just short of 0.95; the tenth, below, passes it.
    for (int frame = 0; frame < 9; ++frame) Runtime::Step(0.1);
    EXPECT_EQ(tests, 1);  // when it began
    EXPECT_TRUE(waiting.IsRunning());

    // The moment of a task that has been stopped is due no more.
    const auto stopped = Sleep(0.01);
    stopped.Stop();
    EXPECT_NEAR(Runtime::NextDue().value(), moment, 1e-9);
    Runtime::Step(0.1);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(TaskTest, ARestThatTheHostChoseIsGameTimeInFullWhereAStallIsCut) {
    Runtime::Step(10);
    EXPECT_DOUBLE_EQ(Time::Game(), Time::LongestFrame);
    Time::PassRest(10);
    Runtime::Step(10.1);
    EXPECT_NEAR(Time::Game(), Time::LongestFrame + 10.1, 1e-9);
    Time::PassRest(10);
    // The 1 s beyond the announced rest is cut to `LongestFrame`, while the 0.1 s beyond it above
    // counted in full.
    Runtime::Step(11);
    EXPECT_NEAR(Time::Game(), 2 * Time::LongestFrame + 20.1, 1e-9);
}

TEST(Runtime, EndsEveryTaskAndStaticSoThatTheNextRunStartsAfresh) {
    // Outlives both runs, so the second finds 5 again only if the end of the first run discarded
    // the incremented value.
    static Static<int, 5> number;
    for (int run = 0; run < 2; ++run) {
        // Declared outside the block so that the handle can still be asked after its runtime has
        // gone.
        Task<std::string> waiter;
        {
            const Runtime runtime;
            EXPECT_EQ(Time::Frame(), 0);
            EXPECT_EQ((*number)++, 5);
            waiter = Outcome(Sleep(100));
            Runtime::Step(1);
        }
        EXPECT_TRUE(waiter.IsCancelled());
    }
}

}  // namespace
