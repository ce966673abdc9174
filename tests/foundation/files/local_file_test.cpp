#include "foundation/files/json_object_local_file.h"
#include "foundation/files/saveable_user_property.h"
#include "platform/core/json.h"
#include "platform/io/cipher.h"
#include "platform/io/package.h"
#include "support/log_texts.h"
#include "support/services_test.h"

namespace {

using namespace Norvik;
using enum InternalFileLocation;
using LocalFileTest = ServicesTest;

struct Purse final : SaveableUserProperty<Purse> {
    using SaveableUserProperty::SaveableUserProperty;

    void OnLoad() override {}
    bool IsSynced() const override { return true; }
    void Sync(bool) override { steps += "sync "; }
    void OnBeforeSave() override { ++coins; }
    void OnAfterSave() override { steps += "after "; }

    int coins = 0;
    std::string steps;
};
JSON_RECORD(Purse, coins)

std::string RecordFile(const char* type, const Json& record, int version = 1) {
    return ToCbor({{"type", type}, {"version", version}, {"record", record}});
}

TEST_F(LocalFileTest, ARecordIsSavedBetweenItsHooksAndLoadsAgain) {
    ObjectLocalFile<Purse> file("records/Purse");
    EXPECT_FALSE(file.Load());
    EXPECT_EQ(TimesLogged("File NOT FOUND: " + file.GetAbsolutePath()), 1);

    Purse& purse = file.CreateInstance();
    purse.Save(false);
    purse.Save(true);
    EXPECT_EQ(purse.steps, "after sync after ");

    ObjectLocalFile<Purse> again("records/Purse");
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.instance->coins, 2);
}

TEST_F(LocalFileTest, ARecordLoadsUnderAnEarlierNamespace) {
    Files::Write(DataFolder::PathOf("Purse"), RecordFile("Old.Game.Purse", {{"coins", 7}}));
    ObjectLocalFile<Purse> file("Purse");
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.instance->coins, 7);
}

TEST_F(LocalFileTest, AnUnreadableRecordIsLoggedAndLeavesTheInstance) {
    ObjectLocalFile<Purse> file("Purse");
    file.CreateInstance().coins = 5;

    int failures = 0;
    for (const std::string& bytes : {std::string(), std::string("junk"), ToCbor(nullptr), RecordFile("Purse", nullptr),
                                     RecordFile("Other", {{"coins", 1}}), RecordFile("Purse", {{"coins", "many"}}),
                                     RecordFile("Purse", {{"coins", 1}}, 2)}) {
        Files::Write(file.GetAbsolutePath(), bytes);
        EXPECT_FALSE(file.Load());
        EXPECT_EQ(file.instance->coins, 5);
        EXPECT_EQ(TimesLogged("Trying to deserialize"), ++failures);
    }
}

TEST_F(LocalFileTest, AFileThatCouldNotBeOpenedIsNotOverwritten) {
    // Too large to open, which unlike a permission also stops the superuser.
    const Path path = DataFolder::PathOf("Purse");
    Files::Write(path, "precious");
    std::filesystem::resize_file(path, Files::DefaultMaxBytes + 1);

    ObjectLocalFile<Purse> file("Purse");
    EXPECT_THROW(file.Load(), FileError);
    file.CreateInstance().Save();
    EXPECT_EQ(file_size(path), Files::DefaultMaxBytes + 1);
}

TEST_F(LocalFileTest, AJsonFileIsEncipheredOnlyWhenFlagged) {
    using ListFile = JsonObjectLocalFile<std::vector<int>>;
    const ListFile secret("List", true), plain("List", false);
    const std::vector list{1, 2, 3};

    EXPECT_THROW(secret.Load(), FileError);
    secret.Save(list);
    EXPECT_EQ(secret.Load(), list);
    EXPECT_THROW(plain.Load(), JsonError);

    plain.Save(list);
    EXPECT_EQ(plain.ReadAlltext(), "[1,2,3]");
    EXPECT_THROW(secret.Load(), CipherError);

    secret.DeleteLocalFile();
    EXPECT_FALSE(plain.Exists());
}

TEST_F(LocalFileTest, AJsonFileMayBeginWithAByteOrderMark) {
    using ListFile = JsonObjectLocalFile<std::vector<int>>;
    const std::vector list{1, 2, 3};
    for (const bool enciphered : {true, false}) {
        const ListFile file("List", enciphered);
        file.Save(list);
        Files::Write(file.GetAbsolutePath(), "\xEF\xBB\xBF" + Files::Read(file.GetAbsolutePath()));
        EXPECT_EQ(file.Load(), list) << enciphered;
    }
}

TEST_F(LocalFileTest, NamesCannotLeaveTheirFolder) {
    Files::Write(folder / "outside", "1");
    for (const std::string& name : {std::string("../outside"), (folder / "outside").string()}) {
        const JsonObjectLocalFile<int> file(name, false);
        EXPECT_FALSE(file.Exists());
        EXPECT_THROW(file.Load(), FileError);
        EXPECT_THROW(file.Save(2), FileError);
        EXPECT_THROW(SimpleLocalFile(StreamingAssets, name).ReadAlltext(), FileError);
        EXPECT_THROW(SimpleLocalFile(Resources, name).ReadAlltext(), FileError);
    }
    EXPECT_EQ(Files::Read(folder / "outside"), "1");
}

TEST_F(LocalFileTest, EachLocationHasItsOwnNames) {
    Files::Write(folder / "extra/notes/hello.txt", "packaged");
    Files::Write(folder / "extra/resources/Hello.txt", "resource");
    Package::AddOverlay(folder / "extra");

    EXPECT_EQ(SimpleLocalFile(StreamingAssets, "Notes/HELLO.txt").ReadAlltext(), "packaged");
    EXPECT_EQ(SimpleLocalFile(Resources, "Hello.json").ReadAlltext(), "resource");
    EXPECT_FALSE(SimpleLocalFile(Resources, "Goodbye.txt").Exists());

    const SimpleLocalFile remote(RemoteConfigValue, "RCG_Nothing");
    EXPECT_TRUE(remote.Exists());
    EXPECT_EQ(remote.ReadAlltext(), "");
}

}  // namespace
