/*
 * Checks that preferences survive a restart and that file trouble costs neither the running values
 * nor the damaged file. A Session stands for one run of the app: it opens the data folder and
 * collects the console messages, which the tests compare with what should have been reported.
 */
#include "platform/io/preferences.h"

#include <gmock/gmock.h>

#include "platform/core/console.h"
#include "platform/core/runtime.h"
#include "platform/io/data_folder.h"
#include "support/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One run of the app on a data folder.
struct Session : Owner {
    explicit Session(const TemporaryFolder& folder) {
        DataFolder::Open(folder.Root());
        Console::OnMessage().Add(*this, [this](Console::Level, std::string_view text) { logged.emplace_back(text); });
    }

    // Declared before the runtime, so it is destroyed after it and can still take messages logged
    // while the runtime shuts down.
    std::vector<std::string> logged;
    Runtime runtime;
};

TEST(Preferences, ValuesOutlastTheRunWithTheirKinds) {
    const TemporaryFolder folder;
    {
        // The inner block ends this run before the second starts, so the values below must come
        // from the disk.
        const Session first(folder);
        Preferences::SetInt("count", -3);
        Preferences::SetInt("volume", 1);
        // The later call replaces both the value and its kind.
        Preferences::SetFloat("volume", 1);
        Preferences::SetString("theme", "Océan");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    const Session second(folder);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("theme"), "Océan");
    // A text asked for as a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("theme", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, AnUnusableFileIsReportedAndSetAside) {
    // Empty, cut off, not an object and not UTF-8; the last is valid JSON, but more than 5 MiB
    // long.
    const std::string contents[] = {"", R"({"count": 1)", "[1]", "\xFF\xFE",
                                    R"({"count": 1})" + std::string(5 << 20, ' ')};
    for (const std::string& content : contents) {
        const TemporaryFolder folder;
        Session session(folder);
        // Written after the session opens but before the first use of Preferences, which is when
        // the file gets read.
        Files::Write(folder / "preferences.json", content);

        EXPECT_EQ(Preferences::GetInt("count", 4), 4);
        Preferences::SetInt("count", 5);
        // One message for two calls, so the trouble is reported once and not at each use.
        EXPECT_THAT(session.logged, ElementsAre(HasSubstr("preferences.json is unusable")));
        // Compares inside EXPECT_TRUE so that a failure does not print megabytes of content.
        EXPECT_TRUE(Files::Read(folder / "preferences.json.damaged") == content);
    }
}

TEST(Preferences, AFailedWriteIsReportedAndTheValueHolds) {
    const TemporaryFolder folder;
    Session session(folder);
    // A folder in the place of the temporary file makes the save fail.
    Files::CreateFolder(folder / ".preferences.json.tmp");
    Preferences::SetInt("count", 5);
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_THAT(session.logged, ElementsAre(HasSubstr("not saved")));
}

}  // namespace
