#include "foundation/online/online_manager.h"

#include <gmock/gmock.h>

#include "platform/core/runtime.h"
#include "platform/host/device.h"
#include "platform/widgets/stage.h"
#include "support/services_test.h"

namespace Norvik {
namespace {

using Backend::Fault;

class OnlineManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        online = NV_OnlineManager::instance();
        online->ConnectionLost.Add(*this, [this] { heard += online->Connected() ? "stale " : "lost "; });
        online->ConnectionRestored.Add(*this, [this] { heard += online->Connected() ? "restored " : "stale "; });
        online->Disconnected.Add(*this, [this] { heard += online->StableConnected() ? "stale " : "off "; });
        online->Reconnected.Add(*this, [this] { heard += online->StableConnected() ? "on " : "stale "; });
    }

    void StepOnce() override { Stage::Step(FrameSeconds); }

    /// What is heard while the probed site behaves so for that long.
    std::string During(double seconds, Fault fault) {
        Services().faults.Set(Backend::Service::Probe, fault);
        Wait(seconds);
        return std::exchange(heard, {});
    }

    /// In how many of the frames taken meanwhile the app asked for the next frame at once.
    int FramesAskingForMore(double seconds, Fault fault) {
        Services().faults.Set(Backend::Service::Probe, fault);
        int asking = 0;
        for (int frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            Step();
            if (Runtime::NextDue().value_or(INFINITY) <= Time::Real()) ++asking;
        }
        return asking;
    }

    Stage stage;
    Ref<NV_OnlineManager> online;
    std::string heard;
};

TEST_F(OnlineManagerTest, TheStableStatusFollowsOnlyWhatLasts) {
    EXPECT_TRUE(online->WaitForConnectionStatus().IsRunning());
    EXPECT_EQ(During(0.5, Fault::Up), "on ");
    EXPECT_EQ(During(2, Fault::Down), "lost ");
    EXPECT_EQ(During(5, Fault::Up), "restored ");
    EXPECT_EQ(During(5, Fault::Error), "lost off ");
    EXPECT_EQ(During(1, Fault::Up), "restored ");
    EXPECT_EQ(During(1, Fault::Up), "on ");

    Device::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(During(1, Fault::Up), "off lost ");
}

TEST_F(OnlineManagerTest, AnOldProbeThatTimesOutDoesNotUndoNewerOnes) {
    During(0.5, Fault::Up);
    During(1, Fault::Slow);
    EXPECT_EQ(During(10, Fault::Up), "");
}

TEST_F(OnlineManagerTest, AProbeWhoseAnswerChangesNothingWakesNothing) {
    During(2, Fault::Up);
    EXPECT_EQ(FramesAskingForMore(3, Fault::Up), 0);
    EXPECT_GT(FramesAskingForMore(1.5, Fault::Down), 0);
    EXPECT_EQ(std::exchange(heard, {}), "lost ");
    FramesAskingForMore(4, Fault::Down);
    EXPECT_EQ(FramesAskingForMore(3, Fault::Down), 0);
    EXPECT_EQ(std::exchange(heard, {}), "off ");
}

}  // namespace
}  // namespace Norvik
