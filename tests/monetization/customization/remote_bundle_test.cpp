#include <gmock/gmock.h>

#include "backend/services.h"
#include "monetization/customization/downloads/pretty_bytes.h"
#include "monetization/customization/downloads/remote_bundle_manager.h"
#include "platform/io/data_folder.h"
#include "support/app_test.h"
#include "support/log_texts.h"

namespace {

using namespace Norvik;
using testing::ElementsAre;
using testing::IsEmpty;
using Manager = RemoteBundleManager;

class RemoteBundleTest : public AppTest {
protected:
    void SetUp() override {
        Until("Home");
        evening = Remote("sndbackground", "Evening");
        wine = Remote("Backgrounds", "Wine");
        slate = Remote("backgrounds", "slate");
    }

    static RemoteBundlePtr Remote(std::string name, std::string theme) {
        return std::make_shared<RemoteBundle>(std::move(name), std::move(theme));
    }

    /// When it is answered, `answers` gets its name and the number of bundles reported.
    bool Request(const std::string& name, RemoteBundles bundles) {
        return Manager::RequestDownloads(std::move(bundles), [this, name](const RemoteBundles& batch) {
            answers.push_back(Concat(name, " ", batch.size()));
        });
    }

    void AwaitQueue() {
        ASSERT_TRUE(WaitFor([] { return !Manager::IsDownloading(); }));
    }

    RemoteBundlePtr evening;  // several seconds long
    RemoteBundlePtr wine;
    RemoteBundlePtr slate;
    std::vector<std::string> answers;
};

TEST_F(RemoteBundleTest, OfflineOnlyWhatIsThereIsAccepted) {
    Run("online off\nwait 2");
    EXPECT_TRUE(Request("packaged", {Remote("cards", "FourColour"), nullptr}));
    EXPECT_FALSE(Request("missing", {wine}));
    EXPECT_THAT(answers, ElementsAre("packaged 0"));
    EXPECT_FALSE(Manager::IsDownloading());
    EXPECT_EQ(Manager::Progress(), 0);
}

TEST_F(RemoteBundleTest, BatchesTakeTurnsAndWaitingOnesCanBeDropped) {
    const RemoteBundlePtr midnight = Remote("cards", "midnight");
    Request("first", {evening});
    Request("dropped", {slate});
    Manager::CancelAllDownloads();
    Request("second", {wine, midnight});
    Request("emptied", {midnight});
    Manager::CancelDownload(midnight);

    Wait(2);
    EXPECT_THAT(Manager::DownloadingRemoteBundles(), ElementsAre(evening));
    EXPECT_NEAR(Manager::Progress(), 0.5, 0.3);
    EXPECT_THAT(Manager::ProgressInfo(), testing::MatchesRegex("[0-9.]+Mb / [0-9.]+Mb"));

    AwaitQueue();
    EXPECT_THAT(answers, ElementsAre("first 1", "second 1"));
    EXPECT_THAT(Files::List(DataFolder::PathOf("assetbundles/android")),
                ElementsAre("backgrounds." + wine->GetVariant(), "sndbackground.evening"));
}

TEST_F(RemoteBundleTest, ARequestWaitsForItsBundlesInFlightWithoutFetchingThemAgain) {
    Request("first", {evening});
    Request("same", {evening});
    Request("mixed", {evening, wine});
    const Task<> all = Manager::StartAllDownloads();

    ASSERT_TRUE(WaitFor([&] { return wine->IsDownloaded(); }));
    Wait(0.5);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(all.IsRunning());

    AwaitQueue();
    EXPECT_THAT(answers, testing::UnorderedElementsAre("first 1", "same 0", "mixed 2"));
    EXPECT_TRUE(all.Succeeded());
    EXPECT_EQ(TimesLogged("Download started: sndbackground.evening"), 1);
}

TEST_F(RemoteBundleTest, OneFailureSparesTheRestOfItsBatch) {
    Request("batch", {wine, Remote("cards", "Unknown"), slate});
    AwaitQueue();
    EXPECT_THAT(answers, ElementsAre("batch 3"));
    EXPECT_TRUE(wine->IsDownloaded() && slate->IsDownloaded());
    EXPECT_EQ(TimesLogged("An exception occured during cards.unknown download"), 1);
}

TEST_F(RemoteBundleTest, AFailedTransferOrWriteLeavesNoFileAndCanBeRepeated) {
    const Path folder = DataFolder::PathOf("assetbundles");
    Request("cut off", {evening});
    Wait(1);
    Run("service storage down");
    AwaitQueue();
    EXPECT_EQ(evening->Status, DownloadStatus::Idle);
    EXPECT_THAT(Files::List(folder / "android"), IsEmpty());

    Run("service storage up");
    std::filesystem::remove_all(folder);
    Files::Write(folder, "a file in the folder's place");
    Request("unwritable", {evening});
    AwaitQueue();
    EXPECT_EQ(evening->Status, DownloadStatus::Idle);

    Files::Delete(folder);
    Request("sound", {evening});
    AwaitQueue();
    EXPECT_EQ(evening->Status, DownloadStatus::Downloaded);
    EXPECT_TRUE(evening->IsDownloaded());
    EXPECT_EQ(answers.size(), 3);
}

TEST_F(RemoteBundleTest, AnAnswerThatIsNoBundleCountsAsFailed) {
    Run("service storage garbage");
    Request("garbage", {wine});
    AwaitQueue();

    EXPECT_THAT(answers, ElementsAre("garbage 1"));
    EXPECT_EQ(wine->Status, DownloadStatus::Idle);
    EXPECT_FALSE(wine->IsDownloaded());
    EXPECT_EQ(TimesLogged("An exception occured during backgrounds.wine download"), 1);
}

TEST(PrettyBytes, UsesTheLargestUnitOfWhichThereIsMoreThanOne) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0B"},     {1024, "1024B"},     {1536, "1.5Kb"},
                                                          {2048, "2Kb"}, {1 << 20, "1024Kb"}, {3LL << 40, "3Tb"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(PrettyBytes::ToPrettySize(bytes, 1), text);
}

}  // namespace
