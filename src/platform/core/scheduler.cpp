#include "platform/core/scheduler.h"

#include <algorithm>
#include <array>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/core/waits.h"

inline namespace Platform {
namespace Detail {
namespace {

struct Parked {
    std::shared_ptr<TaskState> task;
    Wait* wait;  // valid until the task is done
    /// From `Wait::NotBefore`, kept here so that a frame passes over a wait that cannot be over yet, such as a long
    /// delay, without reaching into the task's frame.
    std::optional<Wait::Moment> notBefore;
};

bool CannotBeOverYet(const Parked& entry) {
    if (!entry.notBefore) return false;
    return (entry.notBefore->gameTime ? Time::Game() : Time::Real()) < entry.notBefore->time;
}

/// As `Wait::Due` answers for a wait with that moment.
std::optional<double> DueAt(const Wait::Moment& moment) {
    if (moment.gameTime) return RealTimeOfGameTime(moment.time);
    return std::max(moment.time, Time::Real());
}

/// The earliest moment that the parked waits are due, as it was last found. The loop of a host that sleeps asks after
/// each frame and again before the next, and each answer walks every wait; but a wait's moment follows only its own
/// state and the clocks, which move only in a frame or with the pace of game time. So the answer holds until the
/// frame, the pace or the waits change. A task stopped between frames leaves its moment in it, which at worst brings
/// a frame that finds nothing to do.
struct KnownDue {
    std::int64_t frame = -1;
    double scale = 0;
    std::optional<double> due;
};

struct Queues {
    std::vector<std::weak_ptr<TaskState>> all;
    std::array<std::vector<Parked>, 2> parked;  // by phase
    std::vector<std::shared_ptr<TaskState>> toResume;
    std::vector<std::shared_ptr<TaskState>> toDestroy;
    std::optional<KnownDue> known;
    /// By phase: a task was stopped since the last run, which may have left a wait behind that is not yet due.
    std::array<bool, 2> stopped{};

    std::vector<Parked>& In(Phase phase) { return parked[static_cast<std::size_t>(phase)]; }
};

Static<Queues> queues;

void DestroyStoppedFrames() {
    for (const auto& task : std::exchange(queues->toDestroy, {})) task->DestroyFrame();
}

}  // namespace

bool Wait::Begin(TaskState& task) {
    if (task.EndIfStopped()) return true;
    if (phase == Phase::Frame && Poll()) return false;
    if (task.EndIfStopped()) return true;
    task.Suspend();
    Scheduler::Park(task.shared_from_this(), *this, phase);
    return true;
}

bool Wait::Poll() noexcept {
    try {
        return IsOver();
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

std::optional<double> Wait::Due() const {
    return Time::Real();
}

void Scheduler::Track(TaskState& task) {
    auto& all = queues->all;
    if (all.size() == all.capacity()) std::erase_if(all, [](const auto& old) { return old.expired(); });
    all.push_back(task.weak_from_this());
}

void Scheduler::Park(std::shared_ptr<TaskState> task, Wait& wait, Phase phase) {
    queues->In(phase).push_back({std::move(task), &wait, wait.NotBefore()});
    queues->known.reset();
}

void Scheduler::ResumeSoon(std::shared_ptr<TaskState> task) {
    queues->toResume.push_back(std::move(task));
    queues->known.reset();
}

void Scheduler::DestroySoon(std::shared_ptr<TaskState> task) {
    queues->toDestroy.push_back(std::move(task));
    queues->known.reset();
}

void Scheduler::Stopped() {
    if (queues.Exists()) queues->stopped.fill(true);
}

void Scheduler::Run(Phase phase) {
    // Resumed tasks park again at the back of the same list, and are not tested before the next run. After a stop,
    // every wait is looked at, so that the stopped go at once.
    auto& parked = queues->In(phase);
    const bool sweep = std::exchange(queues->stopped[static_cast<std::size_t>(phase)], false);
    for (std::size_t i = 0, count = parked.size(); i < count; ++i) {
        if (!sweep && CannotBeOverYet(parked[i])) continue;
        if (!parked[i].task->IsDone() && !parked[i].wait->Poll()) continue;
        std::exchange(parked[i].task, nullptr)->Resume();
    }
    std::erase_if(parked, [](const Parked& entry) { return !entry.task; });
    queues->known.reset();
    Settle();
}

std::optional<double> Scheduler::NextDue() {
    if (!queues->toResume.empty()) return Time::Real();
    std::optional<KnownDue>& known = queues->known;
    if (known && known->frame == Time::Frame() && known->scale == Time::Scale()) return known->due;
    // Unless a task was stopped, which may have left its wait behind, a wait with a moment is not looked at.
    const bool stopped = std::ranges::any_of(queues->stopped, std::identity());
    std::optional<double> earliest;
    for (const auto& parked : queues->parked) {
        for (const Parked& entry : parked) {
            if (!entry.task) continue;
            const bool known = entry.notBefore && !stopped;
            if (!known && entry.task->IsDone()) continue;
            const std::optional<double> due = known ? DueAt(*entry.notBefore) : entry.wait->Due();
            if (due && (!earliest || *due < *earliest)) earliest = due;
        }
    }
    known = KnownDue{.frame = Time::Frame(), .scale = Time::Scale(), .due = earliest};
    return earliest;
}

void Scheduler::Settle() {
    while (!queues->toResume.empty() || !queues->toDestroy.empty()) {
        queues->known.reset();
        DestroyStoppedFrames();
        for (const auto& task : std::exchange(queues->toResume, {})) task->Resume();
    }
}

void Scheduler::StopAll() {
    while (!queues->all.empty()) {
        for (const auto& weak : std::exchange(queues->all, {})) {
            if (const auto task = weak.lock()) task->Stop();
        }
    }
    DestroyStoppedFrames();
    *queues = {};
}

}  // namespace Detail
}  // namespace Platform
