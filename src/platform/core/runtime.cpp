#include "platform/core/runtime.h"

#include "platform/core/alarm.h"
#include "platform/core/console.h"
#include "platform/core/dispatcher.h"
#include "platform/core/scheduler.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

inline namespace Platform {
namespace {

Static<Event<>> onFrame;
Static<std::vector<std::unique_ptr<Owner>>> retired;

void FreeRetired() {
    while (!retired->empty()) std::exchange(*retired, {});
}

}  // namespace

Runtime::Runtime() {
    Console::OnMessage();  // made first, so that it goes last
    Dispatcher::Open();
}

Runtime::~Runtime() {
    Detail::Scheduler::StopAll();
    FreeRetired();
    Detail::ReleaseStatics();
}

void Runtime::Step(double seconds) {
    BeginFrame(seconds);
    ResumeTasks();
    ResumeEndOfFrameTasks();
    EndFrame();
}

void Runtime::BeginFrame(double seconds) {
    Time::Advance(seconds);
    Dispatcher::Drain();
    onFrame->Raise();
}

void Runtime::ResumeTasks() {
    Detail::Scheduler::Run(Detail::Phase::Frame);
}

void Runtime::ResumeEndOfFrameTasks() {
    Detail::Scheduler::Run(Detail::Phase::EndOfFrame);
}

void Runtime::EndFrame() {
    Detail::Scheduler::Settle();
    FreeRetired();
}

std::optional<double> Runtime::NextDue() {
    if (Dispatcher::HasPosts() || onFrame->HasListeners()) return Time::Real();
    std::optional<double> due = Detail::Scheduler::NextDue();
    if (const std::optional<double> alarm = Alarm::Earliest(); alarm && (!due || *alarm < *due)) due = alarm;
    return due;
}

Event<>& Runtime::OnFrame() {
    return *onFrame;
}

void Runtime::Retire(std::unique_ptr<Owner> owner) {
    if (!owner) return;
    owner->Expire();
    retired->push_back(std::move(owner));
}

}  // namespace Platform
