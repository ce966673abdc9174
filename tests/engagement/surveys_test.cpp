#include <fmt/format.h>
#include <gmock/gmock.h>

#include "analytics/conditions/condition_controller.h"
#include "backend/services.h"
#include "engagement/surveys/survey.h"
#include "engagement/surveys/survey_controller.h"
#include "foundation/online/online_manager.h"
#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "support/app_test.h"
#include "support/log_texts.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

using enum QuestionType;

class SurveysTest : public AppTest {
protected:
    static Backend::EmbeddedServer& Server() { return Backend::Services::instance().embedded; }
    static bool IsOpen() { return !Sight::Find("Survey").empty(); }
    static NV_Survey& Survey() { return *Object::FindInScene("Survey")->Get<NV_Survey>(); }
    static void Pick(std::string_view name) { Survey().GetObject().Find(name)->Get<Toggle>()->SetOn(true); }

    static Json Report(const std::string& surveyId) {
        const Json reports = Server().Document("game", "survey_reports/" + surveyId);
        return ParseJson(FieldOr(reports, NorvikAdapter::userHYQID(), "null"));
    }

    /// Starts with surveys that trigger at the end of every round.
    void StartWith(const std::vector<std::pair<std::string, int>>& idsAndProbabilities) {
        Json config = {{"SurveySubmissionDelay", 30}, {"SurveyDisplayDelay", 7}};
        for (const auto& [id, probability] : idsAndProbabilities) {
            config["Configs"].push_back(
                {{"SurveyId", id}, {"Probability", probability}, {"Condition", {{"TriggerLocation", "ROUND_END"}}}});
        }
        Launch();
        Server().SetRemoteConfig("RCNV_SURVEYS_CONFIG", ToText(config));
        Run("until Home\nwait 1");
    }

    void Trigger() {
        NV_ConditionController::TriggerConditions(TriggerLocation::ROUND_END);
        Wait(1);
    }

    void TriggerAfterDays(double days) {
        Restart(days);
        Run("until Home\nwait 1");
        Trigger();
    }

    void Open(std::vector<QuestionConfig> questions) {
        Run("until Home\nwait 1");
        DialogCanvasController::RequestSurveyPrompt({"Test", std::move(questions)});
        Wait(1);
    }

    void StartAfterGames(int count) {
        Run("until Home\nwait 1");
        UserStatistics& statistics = UserData::userStats();
        const int played = statistics.GetStatValue(UserGameStatisticType::GamesPlayed);
        statistics.GetUserStatistic(UserGameStatisticType::GamesPlayed).UpdateStatistic(count - played);
        statistics.Save(false);
        Restart();
        Run("until Home\nwait 2");
    }
};

TEST_F(SurveysTest, TheShippedSurveyComesAfterFiveGamesAndItsAnswersArriveAsAReport) {
    driver.options.date = DateTime(2026, 3, 2, 10, 0, 0, DateKind::Utc);
    StartAfterGames(4);
    EXPECT_FALSE(IsOpen());
    Server().SetDocument("game", "survey_reports/FirstImpressions", {{"somebody", "{}"}});
    StartAfterGames(5);

    Run(R"(expect FormTracker 1/5
           absent Next
           tap Score9
           tap AnswerYears
           tap Grade3
           tap AnswerThemes
           tap AnswerVariants
           tap AnswerFriends
           tap AnswerVariants
           tap Next
           tap FeedbackText
           type Lovely cards
           tap Email
           type ada@example.com
           expect Next Send
           tap Next
           wait 1
           absent Survey)");

    Json report = Report("FirstImpressions");
    for (const char* field : {"version", "platform", "deviceModel", "segment"}) {
        EXPECT_NE(report.at(field), "") << field;
        report.erase(field);
    }
    EXPECT_EQ(report, ParseJson(R"({
        "date": "3/2/2026", "installdate": "3/2/2026", "gamePlayedCount": 5, "winningRatio": 0, "NPS": 9,
        "answers": [{"questionId": "Experience", "answerId": ["Years"]},
                    {"questionId": "Wishes", "answerId": ["Themes", "Friends"]},
                    {"questionId": "Opponent", "answerId": ["3"]}],
        "feedback": {"feedback": "Lovely cards", "email": "ada@example.com"}})"));
    EXPECT_EQ(Server().Document("game", "survey_reports/FirstImpressions").at("somebody"), "{}");
    EXPECT_EQ(TimesLogged("Survey skipped"), 0);

    Restart(40);
    Run("until Home\nwait 2\nabsent Survey");
}

TEST_F(SurveysTest, ASurveyWaitsForTheDailyBonusToBeCollected) {
    Run("until Home\nrestart 1\nuntil btnCollect");
    SurveyController::ShowSurvey("FirstImpressions");
    Run("wait 1\nabsent Survey\ntap btnCollect\nwait 1");
    EXPECT_EQ(Survey().bottomSheet->blocker->Alpha(), 1);
}

TEST_F(SurveysTest, TheRobotPlaysOnPastASurvey) {
    StartAfterGames(5);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Run("play 1"), "played 1\n");
}

TEST_F(SurveysTest, OfTwoEntriesWithOneIdTheFirstHoldsAndALostDrawIsFinal) {
    StartWith({{"A", 0}, {"A", 100}});
    EXPECT_EQ(TimesLogged("Condition registered for survey A"), 1);
    Trigger();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(TimesLogged("failed the probability check"), 1);

    TriggerAfterDays(0);
    EXPECT_TRUE(SurveyController::IsSurveyTriggered("A"));
    EXPECT_EQ(TimesLogged("Condition triggered for survey"), 0);
}

TEST_F(SurveysTest, SurveysWaitForEachOtherAndThenForTheirDelays) {
    StartWith({{"A", 100}, {"B", 100}, {"C", 100}});
    Trigger();
    Trigger();
    EXPECT_EQ(Sight::Find("Survey").size(), 1U);
    EXPECT_FALSE(SurveyController::IsSurveyTriggered("B"));
    Tap("Survey/Close");

    TriggerAfterDays(6.9);
    EXPECT_FALSE(SurveyController::IsSurveyTriggered("B"));
    TriggerAfterDays(0.2);
    ASSERT_TRUE(IsOpen());
    Survey().Submit();

    TriggerAfterDays(29.9);
    EXPECT_FALSE(SurveyController::IsSurveyTriggered("C"));
    TriggerAfterDays(0.2);
    EXPECT_TRUE(IsOpen());
}

TEST_F(SurveysTest, ATriggerWhileOfflineIsNotSpent) {
    StartWith({{"A", 100}});
    Run("online off");
    ASSERT_TRUE(WaitFor([] { return !NV_OnlineManager::instance().StableConnected(); }, 120));
    Trigger();
    EXPECT_FALSE(SurveyController::IsSurveyTriggered("A"));

    Run("online on");
    ASSERT_TRUE(WaitFor([] { return NV_OnlineManager::instance().StableConnected(); }, 120));
    Trigger();
    EXPECT_TRUE(IsOpen());
}

TEST_F(SurveysTest, ADamagedRecordAndAFailingStoreStillGiveTheDefaultSurvey) {
    Launch();
    Files::Write(DataFolder::PathOf("SurveyData"), "not a record");
    StartWith({{"FirstImpressions", 100}});
    Run("service firestore error");
    Trigger();
    Run("expect FormTracker 1/2\ntap Score0\nwait 1\nexpect Next Send\ntap Next\nwait 1\nabsent Survey");
    EXPECT_EQ(TimesLogged("Survey submitted"), 1);
}

TEST_F(SurveysTest, ASurveyWhoseQuestionsCannotBeReadIsReportedUnderItsOwnId) {
    Run("until Home\nwait 1");
    Server().SetDocument("game", "survey_configs/Unreadable", {{"surveyId", "Unreadable"}, {"questions", "none"}});
    for (const auto& [surveyId, score] : {std::pair{"Missing", "3"}, {"Unreadable", "9"}}) {
        SurveyController::ShowSurvey(surveyId);
        Run(fmt::format("wait 1\nexpect FormTracker 1/2\ntap Score{}\nwait 1\ntap Next\nwait 1\nabsent Survey", score));
    }
    EXPECT_EQ(Report("Missing").at("NPS"), 3);
    EXPECT_EQ(Report("Unreadable").at("NPS"), 9);
    EXPECT_TRUE(Server().Document("game", "survey_reports/Default").is_null());
}

TEST_F(SurveysTest, ClosingReportsWhatThereIsAndTheFirstResultHolds) {
    Open({});
    Survey().bottomSheet->OnCloseClicked();
    Pick("Score7");
    Survey().Submit();
    Wait(1);

    const Json report = Report("Test");
    EXPECT_EQ(report.at("NPS"), -1);
    EXPECT_EQ(report.at("answers"), Json::array());
    EXPECT_EQ(ToText(report.at("feedback")), R"({"feedback":null,"email":null})");
    EXPECT_EQ(TimesLogged("Survey skipped"), 1);
    EXPECT_EQ(TimesLogged("Survey submitted"), 0);
}

TEST_F(SurveysTest, QuickAnswersTurnOnePageAndNoPageIsADeadEnd) {
    Open({{"Experience", SINGLE_CHOICE, {"Months", "Years"}},
          {"FromALaterVersion", QuestionType{7}, {}},
          {"Experience", SINGLE_CHOICE, {}}});
    Pick("Score3");
    Pick("Score4");
    Wait(0.2);
    Pick("Score5");  // on the page that is sliding out
    Run("wait 1\nexpect FormTracker 2/4\nabsent Next");

    Run("tap Previous\nwait 1\nexpect FormTracker 1/4\ntap Next\ntap AnswerYears\nwait 1\nexpect FormTracker 3/4");
    Run("tap Previous\ntap AnswerMonths\nwait 1\nexpect FormTracker 3/4\ntap Next");
    Survey().NextSheet();
    Run("wait 1\nexpect FormTracker 4/4\ntap Next\nwait 1");
    EXPECT_EQ(Report("Test").at("NPS"), 5);
    EXPECT_EQ(Report("Test").at("answers").at(0).at("answerId"), Json::array({"Months"}));
}

}  // namespace
}  // namespace Norvik
