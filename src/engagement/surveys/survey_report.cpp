#include "engagement/surveys/survey_report.h"

#include "foundation/utilities/versioning_controller.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"
#include "platform/host/local_dates.h"
#include "player/statistics/day_number.h"
#include "player/user_data.h"

namespace Norvik {

SurveyReport SurveyReport::OfThisPlayer() {
    const UserStatistics& statistics = UserData::userStats();
    SurveyReport report;
    report.date = LocalDateText(DateTime::UtcNow());
    report.installdate =
        LocalDateText(DateTime::Today().AddDays(statistics.firstDayAppOpenedTimestamp - TodayNumber()));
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
