/*
 * Checks file writing and reading, the joining of names, the lock on the data folder and the
 * settings in the package, each in a temporary folder. Failures are provoked with real obstacles,
 * such as a folder where a file should go, and are recognised by a part of the FileError message.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "platform/io/file_descriptor.h"
#include "platform/io/package.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

auto FailsWith(const char* text) {
    return testing::ThrowsMessage<FileError>(testing::HasSubstr(text));
}

class FilesTest : public RuntimeTest {
protected:
    TemporaryFolder folder;
};

TEST_F(FilesTest, WritingReplacesTheFileAndLeavesNothingElse) {
    Files::Write(folder / "a/b", "a longer first content");
    // Shorter than the first content and with a zero byte inside, so leftovers or a cut at the
    // zero would both show.
    Files::Write(folder / "a/b", "x\0y"sv);
    EXPECT_EQ(Files::Read(folder / "a/b"), "x\0y"sv);
    EXPECT_THAT(Files::List(folder / "a"), ElementsAre("b"));

    EXPECT_THAT([&] { Files::Write(folder / "a", "over a folder"); }, FailsWith("Cannot write"));
    // The folder "a" exists but is not listed, so List names files only; a temporary file left by
    // the failed write would appear here.
    EXPECT_THAT(Files::List(folder.Root()), ElementsAre());
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldContent) {
    Files::Write(folder / "save", "old");
    // A folder sits where the write puts its temporary file, so the write fails before the real
    // file is touched.
    Files::CreateFolder(folder / ".save.tmp");
    EXPECT_THROW(Files::Write(folder / "save", "new"), FileError);
    EXPECT_EQ(Files::Read(folder / "save"), "old");
}

TEST_F(FilesTest, ReadingTellsAbsentFromUnreadable) {
    Files::Write(folder / "text", "\xEF\xBB\xBFhi");
    EXPECT_EQ(Files::ReadText(folder / "text"), "hi");
    EXPECT_EQ(Files::ReadIfPresent(folder / "absent"), std::nullopt);
    EXPECT_THAT([&] { Files::ReadIfPresent(folder.Root()); }, FailsWith("Cannot read"));
    // The file has 5 bytes, a 3-byte mark and "hi", against a limit of 4. Only an absent file
    // gives nullopt; other trouble throws.
    EXPECT_THAT([&] { Files::ReadIfPresent(folder / "text", 4); }, FailsWith("too large"));
}

TEST_F(FilesTest, JoinedNamesCannotLeaveTheFolder) {
    // "..b" is an ordinary name, so only a part that is exactly ".." is refused, with a backslash
    // counted as a separator too.
    EXPECT_EQ(Files::Join("/data", "a/..b"), "/data/a/..b");
    for (const auto name : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "..\\b"sv, "a\0b"sv}) {
        EXPECT_THROW(Files::Join("/data", name), FileError) << name;
    }
}

TEST_F(FilesTest, AnUnusableDataFolderIsRefusedWithItsReason) {
    Files::Write(folder / "file", "");
    EXPECT_THAT([&] { DataFolder::Open(folder / "file/data"); }, FailsWith("is not writable"));

    // A flock belongs to the open file description, so this second opening of the folder competes
    // for the lock even within one process.
    const FileDescriptor otherCopy(open(folder.Root().c_str(), O_RDONLY));
    DataFolder::Open(folder.Root());
    EXPECT_NE(flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);

    // Opening another folder gives up the lock on the first, which lets the next line take it and
    // play the other running copy.
    DataFolder::Open(folder / "elsewhere");
    ASSERT_EQ(flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([&] { DataFolder::Open(folder.Root()); }, FailsWith("already running"));
    // After a refused opening there is no current folder, not even the earlier one.
    EXPECT_THROW(DataFolder::Root(), FileError);
}

struct Limits {
    int gems = 0;
};
JSON_RECORD(Limits, gems)

TEST_F(FilesTest, SettingsComeFromThePackageAndErrorsNameFileAndField) {
    Package::SetRoot(folder / "package");
    Files::Write(folder / "package/settings/Limits.json", R"({"gems": 5})");
    Files::Write(folder / "package/settings/Cut.json", R"({"gems")");
    EXPECT_EQ(Package::LoadSettings<Limits>("Limits").gems, 5);
    EXPECT_THAT([] { Package::LoadSettings<Limits>("Cut"); }, FailsWith("settings/Cut.json: parse error"));
    // The path would lead back to a file that exists, yet it is refused because it leaves the root
    // on the way.
    EXPECT_FALSE(Package::Exists("../package/settings/Limits.json"));

    Package::AddOverlay(folder / "overlay");
    Files::Write(folder / "overlay/settings/Limits.json", R"({"gems": "many"})");
    // The overlay's file wins over the package's valid one, so its wrong type is what gets
    // reported.
    EXPECT_THAT([] { Package::LoadSettings<Limits>("Limits"); }, FailsWith("settings/Limits.json: gems: expected"));
    // A name found in both the package and the overlay is listed once.
    EXPECT_THAT(Package::List("settings"), ElementsAre("Cut.json", "Limits.json"));
}

}  // namespace
