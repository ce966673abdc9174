#include <csignal>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include "app/robustness/drive_process.h"
#include "app/robustness/robustness_test.h"

namespace {

namespace fs = std::filesystem;

/// Every write to a file fails from its first byte on.
void FillDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, 0};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

/// Root would write to a read-only folder all the same.
void RespectPermissions() {
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
}

/// The parameter tells whether the player has been here before.
class UnwritableFolderTest : public RobustnessTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) Run("tap PlayComputer\ntap NewGame\nwait 5");
        driver.Quit();
    }

    void TearDown() override { ChangeWritePermission(fs::perm_options::add); }

    void ChangeWritePermission(fs::perm_options change) {
        fs::permissions(data->Root(), fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(data->Root())) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    void ExpectAMatchThatSavesNothing(void (*hinder)()) {
        const auto statistics = Files::ReadIfPresent(*data / "Stats");
        DriveProcess process({"--data-dir", data->Root(), "--seed", std::to_string(seed)}, "play 1", hinder);
        EXPECT_THAT(process.RemainingLines(), testing::ElementsAre("played 1"));
        EXPECT_EQ(Files::ReadIfPresent(*data / "Stats"), statistics);
    }
};

TEST_P(UnwritableFolderTest, AFullOneDoesNotStopPlay) {
    ExpectAMatchThatSavesNothing(FillDisk);
}

TEST_P(UnwritableFolderTest, AReadOnlyOneDoesNotStopPlay) {
    ChangeWritePermission(fs::perm_options::remove);
    ExpectAMatchThatSavesNothing(RespectPermissions);
}

INSTANTIATE_TEST_SUITE_P(, UnwritableFolderTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Returning" : "New"; });

}  // namespace
