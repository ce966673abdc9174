#include "foundation/logging/debug.h"

#include <gmock/gmock.h>

#include "foundation/logging/debug_manager.h"
#include "support/services_test.h"

namespace Norvik {
namespace {

using DebugTest = ServicesTest;

TEST_F(DebugTest, FormatsARecord) {
    const std::pair<Log, const char*> cases[] = {
        {{.Message = "Enter", .Category = "STATE", .Context = "PreloaderState"}, "[STATE] PreloaderState : Enter"},
        {{.Message = "m", .Category = "GAME"}, "[GAME]  : m"},
        {{.Message = "m", .Context = typeid(Debug)}, "Debug : m"},
        {{.Message = "m"}, "m"},
        {{}, ""},
    };
    for (const auto& [record, text] : cases) EXPECT_EQ(record.FormattedMessage(), text);

    const Log record{.timeUTC = DateTime(2026, 12, 20, 14, 6, 25), .logTime = 3.25, .Message = "m"};
    EXPECT_EQ(record.ToString(), "\n[12/20/2026 2:06:25 PM] - [03.250]: m");
}

TEST_F(DebugTest, RecordsTheConsoleAndReportsExceptionsWithTheirSource) {
    Debug::HookEngineLog();
    Console::Warning("careful");
    Debug::LogException(std::runtime_error("caught"), ExceptionSource::GM);
    RunIsolated([] { throw std::runtime_error("loose"); });

    ASSERT_EQ(Debug::Logs().size(), 3U);
    EXPECT_EQ(Debug::Logs()[0].Message, "careful");
    EXPECT_EQ(Debug::Logs()[2].Type, LogType::Exception);
    EXPECT_THAT(TakeUnhandled(), testing::ElementsAre("runtime_error: loose"));
}

TEST_F(DebugTest, DebugModeWritesOneFileThatStartsWithTheEarlierRecords) {
    Debug::Log("before");
    Clock::Advance(TimeSpan::FromMinutes(126));
    DebugManager::SetIsDebugBuild(true);
    Debug::LogError("during");
    Clock::Advance(TimeSpan::FromMinutes(1));
    DebugManager::SetIsDeveloperDevice(true);
    Debug::CloseLogFile();
    Debug::Log("after");

    EXPECT_THAT(Files::List(DataFolder::Root()), testing::Contains(testing::EndsWith("-logs.txt")).Times(1));
    EXPECT_THAT(Files::Read(DataFolder::PathOf("060426_020600-logs.txt")),
                testing::MatchesRegex("\n.*: before\n\n.*: \\[Error\\]: during\n"));
}

}  // namespace
}  // namespace Norvik
