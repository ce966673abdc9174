#include "analytics/analytics_test.h"
#include "analytics/conditions/condition_controller.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using Controller = NV_ConditionController;
using ConditionsTest = AnalyticsTest;

TEST_F(ConditionsTest, ConditionsReadEventsStatisticsAndSegments) {
    ReachHome();
    Manager().OnCheatUsed("Hint", 1);
    Manager().OnCheatUsed("Undo", 2);
    Restart();
    ReachHome();
    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon).UpdateStatistic(3);
    UserData::userStats().SetPlayerLifecycle(HYQ_Lifecycle::User_New);

    for (const auto& [json, holds] : std::vector<std::pair<std::string, bool>>{
             {R"({})", true},
             {R"({"Type": 9})", false},
             {R"({"Type": "EVENT", "Param": "Power_Used", "ValueStr": " +2 "})", true},
             {R"({"Type": 1, "Param": "17", "ValueStr": 2})", true},
             {R"({"Type": 1, "Param": "Power_Used", "ValueStr": "3"})", false},
             {R"({"Type": 1, "Param": "Rate", "ValueStr": "many"})", true},
             {R"({"Type": "GAMESTAT", "Param": "GamesWon", "ValueStr": "3"})", true},
             {R"({"Type": 2, "Param": "GamesWon", "ValueStr": "4"})", false},
             {R"({"Type": "ENGAGEMENT", "Param": "Not_Engaged"})", true},
             {R"({"Type": 3, "Param": "Engaged_High"})", false},
             {R"({"Type": "SEGMENT", "Param": "User_New"})", true},
             {R"({"Type": 4, "Param": "Install"})", false}}) {
        EXPECT_EQ(FromJson<NV_Condition>(ParseJson(json)).IsValid(), holds) << json;
    }
    EXPECT_EQ(TimesLogged("Condition invalid."), 0);

    using enum ConditionType;
    for (const auto type : {EVENT, GAMESTAT, ENGAGEMENT, SEGMENT})
        EXPECT_FALSE((NV_Condition{type, "power_used"}.IsValid()));
    EXPECT_EQ(TimesLogged("Condition invalid."), 4);
}

TEST_F(ConditionsTest, AWalkFiresWhatHoldsAtItsLocationWhateverTheCallbacksDo) {
    ReachHome();
    const auto at = [](TriggerLocation location, std::string_view test = "") {
        return FromJson<NV_TriggeredCondition>(
            ParseJson(Concat(R"({"TriggerLocation": ")", location, "\"", test, "}")));
    };
    constexpr auto End = TriggerLocation::ROUND_END;
    auto once = at(End);
    auto late = at(End);
    auto twice = at(End);
    auto elsewhere = at(TriggerLocation::ROUND_START);
    auto unknown = at(End, R"(, "ConditionType": "GAMESTAT", "ConditionName": "Nonsense")");
    auto won = at(End, R"(, "ConditionType": "GAMESTAT", "ConditionName": "GamesWon", "ConditionValueStr": "1")");
    auto gone = std::make_unique<NV_TriggeredCondition>(at(End));
    auto second = FromJson<NV_TriggeredConditionV2>(ParseJson(R"({"TriggerLocation": 4, "Condition": {"Type": 0}})"));

    Texts fired;
    const auto note = [&](std::string name) { return [&fired, name](auto&) { fired.push_back(name); }; };
    Controller::RegisterCondition(second, note("second"));
    Controller::RegisterCondition(once, [&](NV_TriggeredCondition& self) {
        fired.emplace_back("once");
        Controller::UnregisterCondition(self);
        Controller::RegisterCondition(late, note("late"));
        UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon).UpdateStatistic(1);
        gone.reset();
    });
    Controller::RegisterCondition(*gone, note("gone"));
    Controller::RegisterCondition(unknown, note("unknown"));
    Controller::RegisterCondition(elsewhere, note("elsewhere"));
    Controller::RegisterCondition(won, note("won"));
    Controller::RegisterCondition(twice, note("twice"));
    Controller::RegisterCondition(twice);

    Controller::TriggerConditions(End);
    EXPECT_THAT(std::exchange(fired, {}), ElementsAre("once", "won", "twice", "twice", "second"));
    Controller::UnregisterCondition(second);
    Controller::TriggerConditions(End);
    EXPECT_THAT(fired, ElementsAre("won", "twice", "twice", "late"));
}

}  // namespace
}  // namespace Norvik
