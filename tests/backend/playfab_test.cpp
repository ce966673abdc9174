#include <fmt/format.h>

#include "backend_test.h"

namespace Backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum PlayFabErrorCode;

class PlayFabTest : public BackendTest {
protected:
    static std::vector<std::string> Rows(const GetLeaderboardResult& result) {
        std::vector<std::string> rows;
        for (const auto& entry : result.Leaderboard) {
            rows.push_back(fmt::format("{} {} {}", entry.Position, entry.DisplayName, entry.StatValue));
        }
        return rows;
    }

    int Gems() { return Await(PlayFab().GetUserInventory({})).VirtualCurrency.at("GE"); }
};

TEST_F(PlayFabTest, AnAccountIsCreatedOnceAndKeepsItsDataApartFromOthers) {
    EXPECT_EQ(PlayFabFailure(PlayFab().LoginWithCustomID({.CustomId = "player"})).error, AccountNotFound);
    const LoginResult first = Login();
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Await(PlayFab().AddUserVirtualCurrency({"GE", 50})).Balance, 50);
    EXPECT_EQ(Await(PlayFab().SubtractUserVirtualCurrency({"GE", 10})).BalanceChange, -10);
    Await(PlayFab().UpdateUserData({.Data = {{"UserStatsJson", "['); DROP TABLE players; --"}, {"Other", ""}}}));

    Restart();
    EXPECT_FALSE(PlayFab().IsClientLoggedIn());
    const LoginResult again = Login();
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    EXPECT_EQ(Gems(), 40);
    const auto data = Await(PlayFab().GetUserData({.Keys = {"UserStatsJson", "Missing"}})).Data;
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data.at("UserStatsJson").Value, "['); DROP TABLE players; --");

    EXPECT_NE(Login("stranger").PlayFabId, first.PlayFabId);
    EXPECT_EQ(Gems(), 0);
    EXPECT_THAT(Await(PlayFab().GetUserData({})).Data, IsEmpty());
}

TEST_F(PlayFabTest, CallsNeedATicketThatTheServerIssued) {
    const PlayFabError error = PlayFabFailure(PlayFab().GetUserData({}));
    EXPECT_EQ(error.errorName, "NotAuthenticated");
    EXPECT_EQ(error.httpCode, 401);
    EXPECT_EQ(error.apiEndpoint, "/Client/GetUserData");

    Login();
    const WebResponse forged = Await(Web::Send({.method = "POST",
                                                .url = Services().endpoints.playFab.address + "Client/GetUserData",
                                                .headers = {{"X-Authorization", "forged"}},
                                                .body = "{}"}));
    EXPECT_EQ(ParseJson(forged.body)["error"], "InvalidSessionTicket");
}

TEST_F(PlayFabTest, ARefusedTicketLogsTheClientOut) {
    PlayFabClient client(Services().endpoints.playFab);
    Await(client.LoginWithCustomID({"player", true}));
    Restart();
    EXPECT_TRUE(client.IsClientLoggedIn());
    EXPECT_EQ(PlayFabFailure(client.GetUserInventory({})).error, InvalidSessionTicket);
    EXPECT_FALSE(client.IsClientLoggedIn());
}

TEST_F(PlayFabTest, DisplayNamesAreUniqueAndOfSensibleLength) {
    Login("first");
    Await(PlayFab().UpdateUserTitleDisplayName({"Marlowe"}));
    Await(PlayFab().UpdateUserTitleDisplayName({"Marlowe"}));
    EXPECT_EQ(Await(PlayFab().GetPlayerProfile({})).PlayerProfile.DisplayName, "Marlowe");

    Login("second");
    EXPECT_EQ(static_cast<int>(PlayFabFailure(PlayFab().UpdateUserTitleDisplayName({"MARLOWE"})).error), 1058);
    const PlayFabError tooShort = PlayFabFailure(PlayFab().UpdateUserTitleDisplayName({"éé"}));
    EXPECT_EQ(tooShort.error, InvalidParams);
    EXPECT_THAT(tooShort.GenerateErrorReport(), testing::HasSubstr("\nDisplayName: "));
    EXPECT_EQ(Await(PlayFab().GetPlayerProfile({})).PlayerProfile.DisplayName, "");
}

TEST_F(PlayFabTest, BalancesRefuseNonsenseAndDoNotOverflow) {
    Login();
    EXPECT_EQ(PlayFabFailure(PlayFab().AddUserVirtualCurrency({"XX", 1})).error, InvalidVirtualCurrency);
    EXPECT_EQ(PlayFabFailure(PlayFab().SubtractUserVirtualCurrency({"GE", -1})).error, InvalidParams);
    Await(PlayFab().AddUserVirtualCurrency({"GE", std::numeric_limits<int>::max() - 3}));
    EXPECT_EQ(Await(PlayFab().AddUserVirtualCurrency({"GE", 10})).BalanceChange, 3);
}

TEST_F(PlayFabTest, LeaderboardsRankAndPage) {
    Content("playfab/players/rivals.json", R"({"A": {"DisplayName": "Ann", "Statistics": {"Won": 9}},
                                               "B": {"DisplayName": "Bob", "Statistics": {"Won": 5}},
                                               "C": {"DisplayName": "Cat", "Statistics": {"Won": 7}},
                                               "D": {"DisplayName": "Dan", "Statistics": {"Won": 1}}})");
    Restart();
    Login();
    Await(PlayFab().UpdateUserTitleDisplayName({"You"}));
    EXPECT_THAT(Rows(Await(PlayFab().GetLeaderboardAroundPlayer({"Won", 3}))), ElementsAre("0 You 0"));

    Await(PlayFab().UpdatePlayerStatistics({{{"Won", 7}}}));
    EXPECT_THAT(Rows(Await(PlayFab().GetLeaderboard({"Won", 3}))), ElementsAre("0 Ann 9", "1 Cat 7", "2 You 7"));
    EXPECT_THAT(Rows(Await(PlayFab().GetLeaderboard({"Won", 3, 4}))), ElementsAre("4 Dan 1"));
    EXPECT_THAT(Rows(Await(PlayFab().GetLeaderboardAroundPlayer({"Won", 3}))),
                ElementsAre("1 Cat 7", "2 You 7", "3 Bob 5"));
    EXPECT_THAT(Rows(Await(PlayFab().GetFriendLeaderboard({"Won"}))), ElementsAre("0 You 7"));
    EXPECT_EQ(PlayFabFailure(PlayFab().GetLeaderboard({"Won", 101})).error, InvalidParams);
}

TEST_F(PlayFabTest, EachPeriodResetsAtItsOwnBoundary) {
    Login();
    const std::vector<std::string> names{"Won_Hourly", "Won_Daily", "Won_Weekly", "Won_Monthly", "Won"};
    for (const auto& name : names) Await(PlayFab().UpdatePlayerStatistics({{{name, 3}}}));

    const DateTime boundaries[] = {{2026, 3, 4, 13}, {2026, 3, 5}, {2026, 3, 9}, {2026, 4, 1}};
    for (std::size_t index = 0; index < std::size(boundaries); ++index) {
        SCOPED_TRACE(names[index]);
        Clock::Advance(boundaries[index].AddSeconds(-1) - DateTime::UtcNow());
        EXPECT_EQ(Await(PlayFab().GetLeaderboard({names[index]})).Leaderboard.size(), 1u);
        Wait(1);
        EXPECT_THAT(Await(PlayFab().GetLeaderboard({names[index]})).Leaderboard, IsEmpty());
        EXPECT_EQ(Await(PlayFab().GetPlayerStatistics({names})).Statistics.size(), names.size() - index - 1);
    }
}

TEST_F(PlayFabTest, ServesCatalogStoreAndTitleDataAndTakesEvents) {
    Content("playfab/catalogs/Main.json", R"([
        {"ItemId": "gems", "ItemClass": "Pack", "CustomData": {"gemsToAward": 100}, "Consumable": {"UsageCount": 1}},
        {"ItemId": "both", "Bundle": {"BundledItems": ["gems", "gems"]}}])");
    Content("playfab/stores/Main/Gems_V1.2.json",
            R"({"Store": [{"ItemId": "gems", "VirtualCurrencyPrices": {"RM": 99}}]})");
    Content("playfab/title_data/goals.json", R"({"Achievements": [1, 2], "Motto": "Knock"})");
    Restart();
    Login();

    const auto catalog = Await(PlayFab().GetCatalogItems({""})).Catalog;
    ASSERT_EQ(catalog.size(), 2u);
    EXPECT_EQ(catalog[0].CustomData, R"({"gemsToAward":100})");
    EXPECT_EQ(catalog[0].Consumable.UsageCount, 1u);
    EXPECT_EQ(catalog[1].Consumable.UsageCount, std::nullopt);
    EXPECT_THAT(catalog[1].Bundle.BundledItems, ElementsAre("gems", "gems"));
    EXPECT_THAT(Await(PlayFab().GetCatalogItems({"Other"})).Catalog, IsEmpty());

    const auto store = Await(PlayFab().GetStoreItems({"Gems_V1.2"}));
    EXPECT_EQ(store.CatalogVersion, "Main");
    EXPECT_THAT(store.Store.at(0).VirtualCurrencyPrices, ElementsAre(Pair("RM", 99u)));
    EXPECT_EQ(PlayFabFailure(PlayFab().GetStoreItems({"Nowhere"})).error, StoreNotFound);
    EXPECT_THAT(Await(PlayFab().GetTitleData({{"Achievements"}})).Data, ElementsAre(Pair("Achievements", "[1,2]")));

    Await(PlayFab().WritePlayerEvent({"Client_StoreVisit", R"({"from":"home"})"}));
    EXPECT_EQ(Services().embedded.journal.Read(Service::PlayFab).at(0).details, R"({"from":"home"})");
}

}  // namespace
}  // namespace Backend
