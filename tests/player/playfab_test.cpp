#include "backend/embedded/call.h"
#include "platform/io/web.h"
#include "player/player_test.h"
#include "player/playfab/pf_bridge.h"
#include "player/playfab/playfab_syncer.h"
#include "player/playfab/playfab_utils.h"
#include "player/playfab/statistics_backup.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The embedded back end, which carries out one kind of call at once but answers it a second late.
struct LateAnswers : WebTransport {
    Task<WebResponse> Send(WebRequest request) override {
        const WebResponse response = Backend::Services::instance().embedded.Answer(request);
        if (request.url.ends_with(call)) co_await RealSeconds(1);
        co_return response;
    }

    std::string call;
};

/// The embedded back end, except that PlayFab refuses one kind of call, in the service's words.
struct Refusals : WebTransport {
    Refusals(std::string call, int code, std::string name) : call(std::move(call)) {
        answer = {{"code", 400},
                  {"status", "BadRequest"},
                  {"error", std::move(name)},
                  {"errorCode", code},
                  {"errorMessage", "Refused"}};
    }

    Task<WebResponse> Send(WebRequest request) override {
        if (refusing && request.url.ends_with(call)) co_return Backend::JsonResponse(answer, 400);
        co_return Backend::Services::instance().embedded.Answer(request);
    }

    std::string call;
    Json answer;
    bool refusing = true;
};

class PlayFab : public PlayerTest {
protected:
    static void LogIn() { StartService<NV_PlayFabController>(); }
    static void SetFault(Fault fault) { Services().faults.Set(Service::PlayFab, fault); }

    static std::string ServerBackup() { return Await(Services().playFab.GetUserData({})).Data["UserStatsJson"].Value; }
    static void SetServerBackup(std::string text) {
        Await(Services().playFab.UpdateUserData({.Data = {{"UserStatsJson", std::move(text)}}}));
    }

    /// Leaves the account with twelve wins, in its backup and on the leaderboard.
    static void BackUpTwelveWins() {
        for (int game = 0; game < 12; ++game) PlayGame(true);
        LogIn();
        Stats().Save(true);
        Pass(0.5);
    }

    static int BackedUp(std::string_view name) {
        for (const auto& statistic : ParseStatisticsBackup(ServerBackup())) {
            if (statistic.statTypeStr == name) return statistic.value.value_or(-1);
        }
        return -1;
    }

    /// The service fails from the moment that the login is answered.
    void FailAfterLogin(Fault fault) {
        PlayfabUtils::OnLoginSuccess->Add(*this, [=](const auto&) { SetFault(fault); });
    }

    /// Loses those records of an account with twelve wins, wins a game while the restore is cut off, which leaves the
    /// account as it was, and starts again.
    void WinWhileTheRestoreIsCutOff(std::initializer_list<std::string_view> lostFiles) {
        BackUpTwelveWins();
        const std::string backup = ServerBackup();
        Reopen(0, lostFiles);
        FailAfterLogin(Fault::Slow);
        LogIn();

        SetFault(Fault::Up);
        Stats().SyncPlayerData();
        PlayGame(true);
        Pass(0.5);
        EXPECT_EQ(ServerBackup(), backup);
        EXPECT_EQ(ServerStatistics()["GamesWon"], 12);

        Reopen();
        LogIn();
    }
};

TEST_F(PlayFab, StartUpWaitsForTheConnectionThenLogsInAndBacksUp) {
    Services().faults.Set(Service::Probe, Fault::Slow);
    Services().faults.slowSeconds = 0.8;
    LogIn();
    EXPECT_EQ(UserData::playfabPlayerId(), "");
    Pass(1);

    EXPECT_NE(UserData::playfabPlayerId(), "");
    EXPECT_THAT(ServerBackup(),
                testing::HasSubstr(R"({"statTypeStr":"Session","value":1,"connectedAchievements":[]})"));
    EXPECT_EQ(ValueOf(Statistic::HackCount), std::nullopt);
}

TEST_F(PlayFab, ReportsEachAnswerAndThrowsUnlessSilent) {
    LogIn();
    std::vector<std::string> reports;
    const auto note = [&](const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style) {
        reports.push_back(Format("{0} {1} {2}", method, style, details));
    };
    PF_Bridge::OnPlayfabCallbackSuccess->Add(*this, note);
    PF_Bridge::OnPlayFabCallbackError->Add(*this, note);

    EXPECT_TRUE(Await(PlayfabUtils::WritePlayerEvent(CustomEventTypes::Client_StoreVisit, {{"from", "menu"}}, false)));
    SetFault(Fault::Error);
    EXPECT_FALSE(Await(PlayfabUtils::GetStoreItems("Any", true)));
    EXPECT_THAT(reports, ElementsAre("WritePlayerEvent none ", "Generic error Injected failure"));
    EXPECT_THAT([] { Await(PlayfabUtils::GetStoreItems("Any", false)); },
                testing::ThrowsMessage<PlayfabOperationErrorException>(
                    testing::StartsWith("Playfab /Client/GetStoreItems Exception (InternalServerError): ")));
}

TEST_F(PlayFab, ACallWaitsForARunningLoginAndSharesItsFate) {
    AwaitConnection();
    SetFault(Fault::Error);
    PlayfabUtils::CheckNetworkAndLogin(PlayFabAPIMethods::LoginWithDeviceId, true);
    EXPECT_THAT([] { Await(PlayfabUtils::GetLeaderboard("GamesWon", false, 3)); },
                testing::ThrowsMessage<PlayfabOperationErrorException>(testing::HasSubstr("LoginWithCustomID")));

    SetFault(Fault::Up);
    PlayfabUtils::CheckNetworkAndLogin(PlayFabAPIMethods::LoginWithDeviceId, true);
    EXPECT_EQ(Await(PlayfabUtils::GetLeaderboard("GamesWon", false, 3))->Leaderboard.size(), 3U);
    EXPECT_EQ(TimesLogged("Using custom HYQID"), 2);
}

TEST_F(PlayFab, OfflineACallFailsWithoutBeingSent) {
    Run("online off");
    LogIn();
    EXPECT_EQ(TimesLogged("[Handled exception]Trying to LoginWithDeviceId when not connected to internet."), 1);
    EXPECT_THROW(Await(PlayfabUtils::GetUserInventory(false)), PlayfabOperationNoInternetReachException);
}

TEST_F(PlayFab, ShippedAchievementsHaveTextsAndEachLeaderboardHasPlayers) {
    LogIn();
    Await(PlayfabUtils::GetTitleData({"Achievements"}, false));
    EXPECT_THAT(UserData::achievements().items, testing::Not(IsEmpty()));
    StartService<NV_LocalizationController>();
    for (const auto& item : UserData::achievements().items) {
        EXPECT_THAT(item.localizedAchievementName(), testing::Not(testing::StartsWith("NV_")));
    }
    for (const auto& statistic : Stats().stats) EXPECT_THAT(statistic.name(), testing::Not(testing::StartsWith("NV_")));
    for (const auto* name : {"GamesWon", "GamesWon_Daily", "GamesWon_Weekly"}) {
        EXPECT_THAT(Await(PlayfabUtils::GetLeaderboard(name, false, 10))->Leaderboard, testing::Not(IsEmpty())) << name;
    }
}

TEST_F(PlayFab, GemsChangedDuringAPushOrAfterAFailedOneGoWithTheNext) {
    LogIn();
    Wallet().AddToCurrency("GE", 10, true);
    Wallet().RemoveFromCurrency("GE", 25, true);
    Pass(0.5);
    EXPECT_EQ(ServerGems(), 60);
    EXPECT_EQ(Gems().amountUnsynced, -25);

    SetFault(Fault::Garbage);
    Wallet().RemoveFromCurrency("GE", 5, true);
    Pass(0.5);
    SetFault(Fault::Up);
    Wallet().ForceSync();
    Pass(0.5);
    EXPECT_EQ(ServerGems(), 30);
    EXPECT_EQ(Gems().amount(), 30);

    const long calls = TimesLogged("Playfab Call Started");
    Wallet().ForceSync();
    EXPECT_EQ(TimesLogged("Playfab Call Started"), calls);
    Reopen();
    EXPECT_TRUE(Wallet().IsSynced());
}

TEST_F(PlayFab, ACurrencyThatFailsDoesNotUndoThePushOfAnother) {
    LogIn();
    Wallet().vCurrencies.emplace_back().shortCode = "XX";
    Wallet().AddToCurrency("XX", 1, true);
    Pass(0.5);
    Reopen();
    EXPECT_EQ(Gems().amountUnsynced, 0);
    EXPECT_EQ(Wallet().vCurrencies.at(1).amountUnsynced, 1);
}

TEST_F(PlayFab, ABalanceReadBesideAPushIsIgnored) {
    LogIn();
    Wallet().Save(true);
    Pass(0.5);

    const auto transport = std::make_shared<LateAnswers>();
    Web::SetTransport(transport);

    transport->call = "GetUserInventory";
    UserData::GetUserInventory(false);
    Pass(0.2);
    Wallet().RemoveFromCurrency("GE", 20, true);
    Pass(2);
    EXPECT_EQ(Gems().amount(), 30) << "the spend was refunded";

    transport->call = "AddUserVirtualCurrency";
    Wallet().AddToCurrency("GE", 5, true);
    Pass(0.2);
    UserData::GetUserInventory(false);
    Pass(2);
    EXPECT_EQ(Gems().amount(), 35) << "the gems were credited twice";
}

TEST_F(PlayFab, APushWhoseAnswerIsLostCountsOnce) {
    LogIn();
    const auto transport = std::make_shared<LateAnswers>();
    transport->call = "AddUserVirtualCurrency";
    Web::SetTransport(transport);
    Wallet().AddToCurrency("GE", 10, true);
    Pass(0.2);
    ASSERT_EQ(ServerGems(), 60);

    Reopen();
    LogIn();
    for (int push = 0; push < 2; ++push) {
        Wallet().ForceSync();
        Pass(2);
    }
    EXPECT_EQ(Gems().amount(), 60);
    EXPECT_EQ(ServerGems(), 60);
}

TEST_F(PlayFab, WhatANewTitleKeepsFromGameClientsIsLoggedOnceAndWaits) {
    // A new title's API features, which the content stands for until the next change of its files.
    const auto setTitle = [](const char* features) {
        Services().embedded.database.Run(
            "UPDATE content SET value = ? WHERE folder = '' AND key = 'playfab/title'",
            Format(R"({{"PrimaryCatalog": "Main", "Currencies": ["GE"], "ApiFeatures": {0}}})", features));
    };
    setTitle("{}");
    LogIn();
    for (int game = 0; game < 2; ++game) {
        PlayGame(true);
        Stats().Save(true);
        Wallet().AddToCurrency("GE", 10, true);
        Pass(0.5);
    }
    EXPECT_EQ(TimesLogged("Playfab Call Started: AddVitualCurrency"), 1);
    EXPECT_EQ(TimesLogged("Playfab Call Started: UpdatePlayerStatistics"), 1);
    for (const char* setting : {"AllowClientToAddVirtualCurrency", "AllowClientToPostPlayerStatistics"}) {
        EXPECT_EQ(TimesLogged(Format("the title's API features must allow it ({0})", setting)), 1) << setting;
    }
    EXPECT_EQ(Gems().amountUnsynced, 70);
    EXPECT_THAT(Gems().unansweredPushes, IsEmpty());
    EXPECT_EQ(ServerGems(), 0);

    setTitle(R"({"AllowClientToAddVirtualCurrency": true, "AllowClientToPostPlayerStatistics": true})");
    Reopen();
    LogIn();
    Stats().Save(true);
    Wallet().Save(true);
    Pass(0.5);
    EXPECT_EQ(ServerGems(), 70);
    EXPECT_TRUE(Wallet().IsSynced());
    EXPECT_EQ(ServerStatistics()["GamesWon"], 2);
}

TEST_F(PlayFab, GemsGrantedOnTheServerArriveAtStartUp) {
    LogIn();
    Await(Services().playFab.AddUserVirtualCurrency({"GE", 30}));
    Reopen();
    LogIn();
    EXPECT_EQ(Gems().amount(), 80);
}

/// A player whom PlayFab knows, with all gems pushed, then with a purchase that is not, then with the statistics lost
/// too, which keep a copy of the wallet.
TEST_F(PlayFab, AnUnreadableWalletIsRebuiltAsItWas) {
    LogIn();
    Wallet().AddToCurrency("GE", 130, true);
    Pass(0.5);
    const auto damageAndReopen = [&](std::initializer_list<const char*> names) {
        driver.Quit();
        for (const char* name : names) Files::Write(FileOf(name), "damaged");
        Open();
        LogIn();
    };

    damageAndReopen({"Wallet"});
    EXPECT_EQ(Gems().amount(), 180);
    EXPECT_EQ(Gems().amountUnsynced, 0);
    EXPECT_EQ(ServerGems(), 180);

    SetFault(Fault::Error);
    Wallet().AddPurchasedAmount(100);
    Pass(0.5);
    SetFault(Fault::Up);
    damageAndReopen({"Wallet"});
    EXPECT_EQ(Gems().amount(), 280);
    EXPECT_EQ(Gems().amountUnsynced, 100);
    EXPECT_EQ(ValueOf(Statistic::GemsPurchased), 100);
    Wallet().ForceSync();
    Pass(0.5);
    EXPECT_EQ(ServerGems(), 280);

    damageAndReopen({"Wallet", "Stats"});
    EXPECT_EQ(Gems().amount(), 280);
    EXPECT_EQ(ServerGems(), 280);
}

TEST_F(PlayFab, AStatisticsPushMarksWhatWasSent) {
    LogIn();
    PlayGame(false);
    Pass(0.5);
    EXPECT_THAT(ServerStatistics(), IsEmpty());

    PlayGame(true);
    PlayGame(true);
    Pass(0.5);
    EXPECT_THAT(ServerStatistics(),
                ElementsAre(Pair("GamesWon", 1), Pair("GamesWon_Daily", 1), Pair("GamesWon_Weekly", 1)));
    EXPECT_FALSE(Stats().IsSynced());

    Clock::Advance(TimeSpan::FromDays(1));
    Stats().Save(true);
    Pass(0.5);
    EXPECT_THAT(ServerStatistics(), ElementsAre(Pair("GamesWon", 2), Pair("GamesWon_Weekly", 2)));
    EXPECT_TRUE(Stats().IsSynced());
}

TEST_F(PlayFab, ADisplayNameIsStoredOnlyOnceItIsAccepted) {
    LogIn();
    try {
        Await(PlayfabSyncer::UpdateUserDisplayName("Marlowe", false));
        ADD_FAILURE() << "Another player has that name";
    } catch (const PlayfabOperationErrorException& error) {
        EXPECT_EQ(error.playfabError.error, Backend::PlayFabErrorCode::NameNotAvailable);
    }
    EXPECT_EQ(UserData::preferences().displayNameV2, "You");

    Await(PlayfabSyncer::UpdateUserDisplayName("Ada", false));
    Reopen(0, {"Prefs"});
    LogIn();
    EXPECT_EQ(UserData::preferences().displayNameV2, "Ada");
}

TEST_F(PlayFab, ARestoredSumIsTheGreatestOfItsCopies) {
    BackUpTwelveWins();
    Reopen(0, {"Prefs", "Stats"});
    LogIn();
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 12);
    EXPECT_EQ(ValueOf(Statistic::GamesAborted), std::nullopt);
    EXPECT_EQ(ValueOf(Statistic::HackCount), 1);

    Stats().GetUserStatistic(Statistic::GamesWon).UpdateStatistic(3);
    Stats().Save();
    Reopen(0, {"Prefs"});
    LogIn();
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 15);
    EXPECT_EQ(ValueOf(Statistic::GamesPlayed), 12);
    EXPECT_EQ(ValueOf(Statistic::HackCount), 2);
    EXPECT_EQ(ServerStatistics()["GamesWon"], 15);
}

TEST_F(PlayFab, ARestoreAddsTheSumsThatANewRecordCountedSinceTheLoss) {
    LogIn();
    Reopen();
    LogIn();
    ASSERT_EQ(BackedUp("Session"), 2);
    BackUpTwelveWins();

    Reopen(0, {"Prefs", "Stats"});
    PlayGame(true);
    LogIn();
    EXPECT_EQ(ValueOf(Statistic::Session), 3);
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 13);
    EXPECT_EQ(ServerStatistics()["GamesWon"], 13);
    Reopen();
    LogIn();
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 13);
    EXPECT_EQ(ValueOf(Statistic::HackCount), 1);
}

/// The preferences still hold the account's id, so only the record tells what was lost.
TEST_F(PlayFab, StatisticsMissingOrUnreadableAreRestoredForAKnownAccount) {
    BackUpTwelveWins();
    const std::map<std::string, std::function<std::string(const std::string&)>> damages = {
        {"missing", nullptr},
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"another record", [this](const std::string&) { return Files::Read(FileOf("Wallet")); }},
    };
    for (const auto& [damage, damaged] : damages) {
        driver.Quit();
        if (damaged) {
            Files::Write(FileOf("Stats"), damaged(Files::Read(FileOf("Stats"))));
        } else {
            Files::Delete(FileOf("Stats"));
        }
        Open();
        LogIn();
        EXPECT_EQ(ValueOf(Statistic::GamesWon), 12) << damage;
        EXPECT_EQ(BackedUp("GamesWon"), 12) << damage;
        EXPECT_EQ(ServerStatistics()["GamesWon"], 12) << damage;
    }
    EXPECT_EQ(ValueOf(Statistic::HackCount), 4);
}

TEST_F(PlayFab, NothingIsPushedBeforeLostStatisticsAreRestored) {
    WinWhileTheRestoreIsCutOff({"Stats"});
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 13);
    EXPECT_EQ(ServerStatistics()["GamesWon"], 13);
}

TEST_F(PlayFab, WhatTheAccountDoesNotHaveIsRestoredAsEmpty) {
    BackUpTwelveWins();
    Reopen(0, {"Prefs", "Stats"});
    Web::SetTransport(std::make_shared<Refusals>("GetPlayerProfile", 1001, "AccountNotFound"));
    LogIn();
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 12);
    EXPECT_EQ(ValueOf(Statistic::HackCount), 1);
    EXPECT_FALSE(Stats().pendingRestore);
}

/// A title that does not let players read their statistics.
TEST_F(PlayFab, ARestoreThatKeepsFailingIsGivenUpAfterAFewStarts) {
    BackUpTwelveWins();
    Reopen(0, {"Stats"});
    for (int start = 1; start <= 3; ++start) {
        const auto refusals =
            std::make_shared<Refusals>("GetPlayerStatistics", 1082, "APINotEnabledForGameClientAccess");
        Web::SetTransport(refusals);
        LogIn();
        PlayGame(true);
        Pass(0.5);
        refusals->refusing = false;
        EXPECT_EQ(ServerStatistics()["GamesWon"], start < 3 ? 12 : start) << start;
        EXPECT_EQ(BackedUp("GamesWon"), start < 3 ? 12 : 2) << start;  // the backup goes at the start
        EXPECT_EQ(TimesLogged("could not be restored"), start < 3 ? 0 : 1) << start;
        Reopen();
    }
    LogIn();
    PlayGame(true);
    Pass(0.5);
    EXPECT_EQ(ServerStatistics()["GamesWon"], 4);
}

TEST_F(PlayFab, ARestoreTakesKnownNamesAndTheirAchievements) {
    LogIn();
    SetServerBackup(R"([{"statTypeStr": "gameswon", "value": 9}, {"statTypeStr": "Session", "value": null},
        {"statTypeStr": "Score", "value": 130, "connectedAchievements": [{"nameKey": "A", "timesCompleted": 2}]}])");
    Reopen(0, {"Prefs", "Stats"});
    LogIn();

    EXPECT_EQ(ValueOf(Statistic::GamesWon), std::nullopt);
    EXPECT_EQ(ValueOf(Statistic::Session), 1);
    EXPECT_EQ(ValueOf(Statistic::Score), 130);
    EXPECT_THAT(Stats().GetUserStatistic(Statistic::Score).connectedAchievements,
                ElementsAre(AchievementListItem{"A", 2}));
}

TEST_F(PlayFab, ABackupThatDoesNotParseIsSkipped) {
    BackUpTwelveWins();
    SetServerBackup(R"([{"statTypeStr": "Score", "value": "many"}])");
    Reopen(0, {"Prefs", "Stats"});
    LogIn();

    EXPECT_EQ(TimesLogged("UserStatsJson"), 1);
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 12);
    EXPECT_FALSE(Stats().pendingRestore);
}

TEST_F(PlayFab, ARestoreThatWasCutOffGuardsTheBackupAndRunsAtTheNextStart) {
    WinWhileTheRestoreIsCutOff({"Prefs", "Stats"});
    EXPECT_EQ(ValueOf(Statistic::GamesPlayed), 13);
    EXPECT_EQ(ValueOf(Statistic::HackCount), 1);
}

TEST_F(PlayFab, ARestoreThatFailedIsTriedAgainBeforeTheNextPush) {
    BackUpTwelveWins();
    Reopen(0, {"Prefs", "Stats"});
    FailAfterLogin(Fault::Error);
    LogIn();
    EXPECT_EQ(ValueOf(Statistic::GamesWon), std::nullopt);

    SetFault(Fault::Up);
    PlayGame(true);
    Pass(0.5);
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 13);
    EXPECT_EQ(ServerStatistics()["GamesWon"], 13);
}

}  // namespace
}  // namespace Norvik
