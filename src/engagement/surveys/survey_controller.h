#pragma once

#include <string>
#include <string_view>

#include "platform/core/task.h"

namespace Norvik {

/// Offers each survey of the remote configuration once, when its condition first holds at a time that suits.
class SurveyController {
public:
    /// Once in a run, when remote config is ready.
    static void Init();

    /// Whether it has had its one chance, shown or not.
    static bool IsSurveyTriggered(std::string_view surveyId);
    /// Does nothing while another is loading or open.
    static void ShowSurvey(std::string surveyId);

    /// Replaces the player's earlier report, if any. The other players' are neither read nor touched.
    static Task<> UploadReport(std::string surveyId, std::string reportJSON);

    /// Each keeps further surveys away for its configured number of days.
    static void SurveySkipped();
    static void SurveySubmitted();
};

}  // namespace Norvik
