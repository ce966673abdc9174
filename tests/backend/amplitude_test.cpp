#include <fmt/format.h>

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

TEST_F(AmplitudeTest, TheEndpointRefusesAsTheServiceDoes) {
    struct Case {
        std::string body;
        int status;
        Json answer;  ///< the members of the answer that matter
    };
    const std::string key = R"("api_key": "key")";
    const std::string event = R"({"event_type": "e", "device_id": "device-1"})";
    for (const Case& test : {
             Case{"not json", 400, {{"error", "Invalid JSON request body"}}},
             Case{R"({"events": []})", 400, {{"missing_field", "api_key"}}},
             Case{"{" + key + "}", 400, {{"missing_field", "events"}}},
             Case{"{" + key + R"(, "events": [{"device_id": "device-1"}, {"event_type": "e", "user_id": "player"},
                                              {"event_type": "e"}, 7]})",
                  400,
                  {{"events_with_missing_fields", {{"device_id", {2, 3}}, {"event_type", {0, 3}}}}}},
             Case{"{" + key + R"(, "events": [)" + event + R"(], "padding": ")" + std::string(1'000'000, 'x') + R"("})",
                  413,
                  {{"error", "Payload too large"}}},
             Case{"{" + key + R"(, "events": [)" + Join(std::vector(2001, event), ",") + "]}", 413, Json::object()},
             Case{"{" + key + R"(, "events": [)" + event + "]}", 200, {{"events_ingested", 1}}},
         }) {
        SCOPED_TRACE(test.body.substr(0, 100));
        const WebResponse response = Await(Web::Send(
            {.method = "POST", .url = Services().endpoints.amplitude.address + "2/httpapi", .body = test.body}));
        EXPECT_EQ(response.status, test.status);
        Json answer = ParseJson(response.body);
        EXPECT_EQ(answer["code"], test.status);
        for (const auto& [name, value] : test.answer.items()) EXPECT_EQ(answer[name], value) << name;
    }
    EXPECT_THAT(ReceivedAfter(0), ElementsAre("e"));
}

TEST_F(AmplitudeTest, TheEndpointDropsAnEventThatItHadFromTheSameDeviceWithinAWeek) {
    const auto send = [this](std::string_view device) {
        Await(Web::Send({.method = "POST",
                         .url = Services().endpoints.amplitude.address + "2/httpapi",
                         .body = fmt::format(R"({{"api_key": "key", "events": [
                                                 {{"event_type": "e", "device_id": "{}", "insert_id": "1"}}]}})",
                                             device)}));
    };
    send("device-1");
    send("device-1");
    send("device-2");
    EXPECT_THAT(ReceivedAfter(0), ElementsAre("e", "e"));
    Clock::Simulate(DateTime::UtcNow().AddDays(8));
    send("device-1");
    EXPECT_THAT(ReceivedAfter(0), ElementsAre("e"));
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
