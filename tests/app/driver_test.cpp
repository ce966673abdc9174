#include <gmock/gmock.h>

#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/io/preferences.h"
#include "platform/scene/screen.h"
#include "support/app_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using DriverTest = AppTest;

TEST_F(DriverTest, ARestartKeepsTheDataAndTheOutageAndMovesTheDate) {
    Run("service playfab down\nwait 2");
    Preferences::SetInt("Kept", 7);
    const DateTime before = DateTime::UtcNow();

    Run("restart 3  # days");
    EXPECT_EQ(Preferences::GetInt("Kept"), 7);
    EXPECT_EQ(Backend::Services::instance().faults.Of(Backend::Service::PlayFab), Backend::Fault::Down);
    EXPECT_LT(DateTime::UtcNow(), before.AddDays(3).AddSeconds(1));
    EXPECT_GE(DateTime::UtcNow(), before.AddDays(3));
}

TEST_F(DriverTest, TheTabletIsShownAtTwiceTheDensity) {
    driver.options.app.device = DeviceKind::Tablet;
    Start();
    EXPECT_EQ(Screen::Size(), Vec2(2560, 1600));
}

TEST_F(DriverTest, AnExceptionThatTheAppLoggedIsPrintedAndIsNoFailure) {
    Start();
    Norvik::Debug::LogException(std::runtime_error("a caught one"), Norvik::ExceptionSource::Unhandled);
    EXPECT_THAT(Run("wait 0.1\nlog"), HasSubstr("a caught one"));
}

TEST_F(DriverTest, AFailureNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"# a comment\n\nfly", "line:3: fly: no such command"},
        {"wait soon", "soon is not a number"},
        {"wait 0 0", "too many arguments"},
        {"until", "missing"},
        {"until \"No Such Thing\" 0.1", "No Such Thing did not appear"},
        {"type hello", "no text field"},
        {"service playfab sideways", "up, down"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Run(script); }, ThrowsMessage<DriveError>(HasSubstr(message)));
    }
}

TEST_F(DriverTest, AnUnhandledExceptionOrABrokenInvariantFailsTheCommand) {
    Start();
    Runtime::OnFrame().Add(*this, [] { throw std::runtime_error("the table tipped over"); });
    EXPECT_THAT([&] { Run("wait 1"); }, ThrowsMessage<DriveError>(HasSubstr("the table tipped over")));
    Runtime::OnFrame().Remove(*this);

    driver.repertoire.invariants.emplace_back([] { throw DriveError("53 cards"); });
    EXPECT_THAT([&] { Run("wait 1"); }, ThrowsMessage<DriveError>(HasSubstr("53 cards")));
}

TEST(Driver, ASeedReplaysARun) {
    const auto numberAfterRestart = [](std::uint64_t seed) {
        std::ostringstream output;
        Driver driver({.seed = seed}, output);
        driver.Run("wait 1");
        driver.Run("restart");
        return Random::Next();
    };
    EXPECT_EQ(numberAfterRestart(5), numberAfterRestart(5));
    EXPECT_NE(numberAfterRestart(5), numberAfterRestart(6));
}

TEST(Options, AreReadOrRefused) {
    const auto parse = [](std::vector<const char*> words, AppOptions& options) {
        words.insert(words.begin(), "gin-rummy");
        return ParseCommandLine(static_cast<int>(words.size()), words.data(), options);
    };
    AppOptions options;
    EXPECT_EQ(parse({"--device", "tablet", "--region", "us-ca", "--data-dir", "d", "--debug"}, options), std::nullopt);
    EXPECT_EQ(options.device, DeviceKind::Tablet);
    EXPECT_EQ(options.region, "US-CA");
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_TRUE(options.debug);

    EXPECT_EQ(parse({"--version"}, options), 0);
    const std::vector<const char*> refused[] = {
        {"--fullscreen"}, {"--device", "watch"}, {"--region", "France"}, {"--services", "/no/such/file"}};
    for (const auto& words : refused) EXPECT_EQ(parse(words, options), 2) << words.back();
}

}  // namespace
