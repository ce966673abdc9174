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

TEST_F(DebugTest, ThePassThroughsReachTheRecordsOnlyThroughTheHook) {
    Debug::DebugLog("unheard");
    Debug::DebugBreak();  // with no debugger attached, it goes on
    EXPECT_TRUE(Debug::Logs().empty());

    Debug::HookEngineLog();
    Debug::LogInfo("info");
    Debug::LogCat("dealt ", 10, " cards");
    Debug::DebugLogWarning("careful");
    Debug::LogErrorCat("lost ", 2.5);
    Debug::DebugLogException(LoggedException("Exception", "torn"));
    std::vector<std::pair<LogType, std::string>> records;
    for (const Log& record : Debug::Logs()) records.emplace_back(record.Type, record.Message);
    EXPECT_THAT(records, testing::ElementsAre(
                             std::pair(LogType::Log, "info"), std::pair(LogType::Log, "dealt 10 cards"),
                             std::pair(LogType::Warning, "careful"), std::pair(LogType::Error, "lost 2.5 \n ()"),
                             std::pair(LogType::Exception, "torn \n ()")));
    std::ignore = TakeUnhandled();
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
