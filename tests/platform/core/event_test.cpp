/*
 * Checks that raising an event survives listeners that change or destroy the things involved, and
 * that an owner's end silences its callbacks. Listeners belong to owners, and both tests take
 * owners away while something still points at them.
 */
#include "platform/core/event.h"

#include <gmock/gmock.h>

#include "platform/core/ref.h"
#include "support/runtime_test.h"

namespace {

using EventTest = RuntimeTest;

TEST_F(EventTest, SurvivesWhatItsListenersDo) {
    // Held by pointers, so that a listener can destroy them while the event is being raised.
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Owner>();
    const Owner removed;
    std::string heard;

    // This listener runs first and spoils things for those after it. The second has lost its owner
    // and the third is removed, so both stay silent; the one added here doesn't hear this call.
    // The fourth must still get its 7, though the event is gone and an exception was thrown, which
    // is reported as unhandled.
    event->Add(*this, [&](int) {
        heard += 'a';
        doomed.reset();
        event->Remove(removed);
        event->Add(*this, [&](int) { heard += "new"; });
        event.reset();
        throw std::runtime_error("broken");
    });
    event->Add(*doomed, [&](int) { heard += "doomed"; });
    event->Add(removed, [&](int) { heard += "removed"; });
    event->Add(*this, [&](int value) { heard += std::to_string(value); });
    event->Raise(7);

    EXPECT_EQ(heard, "a7");
    EXPECT_EQ(TakeUnhandled().size(), 1U);
}

TEST_F(EventTest, ARetiredOwnerIsDeafAtOnceButStaysInMemoryForTheFrame) {
    struct State : Owner {
        int heard = 0;
        void Hear() { ++heard; }
    };
    auto state = std::make_unique<State>();
    State& raw = *state;
    const Ref ref = raw;
    Event<int> event;
    event.Add(raw, &State::Hear);
    // A guarded callback does nothing once its owner has retired, although it holds a plain
    // reference.
    const std::function<void()> callback = raw.Guarded([&raw] { raw.Hear(); });
    event.Raise(0);
    callback();

    Runtime::Retire(std::move(state));
    event.Raise(0);
    callback();
    // One call came from the event and one from the callback, both before retiring. Reading raw is
    // allowed only because the object lasts until the frame ends.
    EXPECT_EQ(raw.heard, 2);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_THAT([&] { ref->Hear(); }, testing::ThrowsMessage<EmptyRef>(testing::HasSubstr("a State that")));
}

}  // namespace
