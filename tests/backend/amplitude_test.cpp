#include "backend_test.h"

namespace Backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AmplitudeTest : public BackendTest {
protected:
    static AmplitudeClient& Amplitude() { return Services().amplitude; }

    static void Init() {
        Amplitude().TrackSessionEvents(true);
        Amplitude().Init("", "player");
    }

    std::vector<std::string> ReceivedAfter(double seconds) {
        Wait(seconds);
        std::vector<std::string> received;
        for (const auto& entry : Services().embedded.journal.Read(Service::Amplitude)) {
            received.push_back(entry.name + (entry.details == "{}" ? "" : " " + entry.details));
        }
        Services().embedded.journal.Clear();
        return received;
    }
};

TEST_F(AmplitudeTest, EventsOutlastOutagesAndRestartsAndArriveOnceInOrder) {
    Init();
    Amplitude().LogEvent("won", {{"score", 101}});
    Amplitude().SetUserProperty("Segment", "New");
    EXPECT_THAT(ReceivedAfter(0.1), ElementsAre("session_start", R"(won {"score":101})", R"(Segment "New")"));

    for (const Fault fault : {Fault::Down, Fault::Error, Fault::Garbage}) {
        Services().faults.Set(Service::Amplitude, fault);
        Amplitude().LogEvent("held");
        EXPECT_THAT(ReceivedAfter(3), IsEmpty());
        Services().faults.Set(Service::Amplitude, Fault::Up);
        EXPECT_THAT(ReceivedAfter(5), ElementsAre("held"));
    }

    Amplitude().LogEvent("last");
    Restart();
    Init();
    EXPECT_THAT(ReceivedAfter(0.1), ElementsAre("last", "session_end", "session_start"));
}

TEST_F(AmplitudeTest, NothingLeavesAfterAnOptOut) {
    Init();
    Restart();
    Init();
    Amplitude().SetOptOut(true);
    Amplitude().LogEvent("refused");
    Amplitude().SetUserProperty("Segment", "New");
    EXPECT_THAT(ReceivedAfter(1), IsEmpty());

    Restart();
    Init();
    EXPECT_THAT(ReceivedAfter(1), ElementsAre("session_start"));
}

TEST_F(AmplitudeTest, TheQueueIsBounded) {
    Init();
    for (int i = 0; i < 1100; ++i) Amplitude().LogEvent("tap");
    EXPECT_EQ(ReceivedAfter(2).size(), 1000u);
}

}  // namespace
}  // namespace Backend
