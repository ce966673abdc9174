#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "game/rules.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"
#include "platform/widgets/stage.h"
#include "support/app_test.h"

/// The whole app under ill treatment. The environment variable GIN_SEED gives these tests other deals and other harm.
class RobustnessTest : public AppTest {
protected:
    RobustnessTest() {
        driver.options.seed = seed;
        driver.options.app.device = seed % 2 == 0 ? DeviceKind::Tablet : DeviceKind::Phone;
        driver.repertoire.onLaunch.emplace_back([] { Files::SetDurableWrites(false); });
        driver.stepStage = [] { Stage::Step(FrameSeconds); };
        UseNewDataFolder();
    }

    void UseNewDataFolder() {
        driver.Quit();
        driver.options.app.dataDir = data.emplace().Root();
    }

    /// A match that ends with the first round that somebody wins.
    void PlayShortMatch() {
        driver.repertoire.invariants.emplace_back([] { Rules::SetWinningScore(1); });
        EXPECT_NO_THROW(Run("play 1"));
        driver.repertoire.invariants.pop_back();
    }

    /// A slow device's, which makes a match that much cheaper.
    static constexpr double FrameSeconds = 1.0 / 15;

    const int seed = ParseInt(std::getenv("GIN_SEED") ? std::getenv("GIN_SEED") : "").value_or(1);
    RandomGenerator random{static_cast<std::uint64_t>(seed)};
    std::optional<TemporaryFolder> data;
};
