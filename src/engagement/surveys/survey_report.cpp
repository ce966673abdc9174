#include "engagement/surveys/survey_report.h"

#include "foundation/utilities/versioning_controller.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"
#include "player/statistics/day_number.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

std::string ShortDate(DateTime date) {
    const Locale& locale = Device::CurrentLocale();
    if (locale.language == "de") return date.ToString("dd.MM.yyyy");
    const bool american = locale.language == "en" && (locale.country == "US" || locale.country.empty());
    return date.ToString(american ? "M/d/yyyy" : "dd/MM/yyyy");
}

}  // namespace

SurveyReport SurveyReport::OfThisPlayer() {
    const UserStatistics& statistics = UserData::userStats();
    SurveyReport report;
    report.date = ShortDate(DateTime::UtcNow());
    report.installdate = ShortDate(DateTime::Today().AddDays(statistics.firstDayAppOpenedTimestamp - TodayNumber()));
    report.version = NV_VersioningController::GetAppVersion();
    report.platform = Split(Device::OperatingSystem(), ' ').front();
    report.deviceModel = Device::Model();
    report.segment = NameOf(statistics.playerLifecycle());
    report.gamePlayedCount = statistics.GetStatValue(UserGameStatisticType::GamesPlayed);
    report.winningRatio = statistics.GetStatValue(UserGameStatisticType::WinningRatio);
    return report;
}

JSON_RECORD(DynamicAnswerData, questionId, answerId)
JSON_RECORD(FeedbackData, feedback, email)
JSON_RECORD(SurveyReport, date, installdate, version, platform, deviceModel, segment, gamePlayedCount, winningRatio,
            NPS, answers, feedback)

}  // namespace Norvik
