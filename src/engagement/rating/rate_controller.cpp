/*
 * Decides when to ask for a rating and what follows from the answer. TryShowRateApp opens the
 * dialog, whose callback either records the stars or sets up the next request. Recorded stars lead
 * to the store page or to the feedback sheet, and the controller keeps them meanwhile because the
 * feedback callback needs them for analytics.
 */
#include "engagement/rating/rate_controller.h"

#include "analytics/analytics_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "player/user_data.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

/// The days of play before each request; with none, there are no requests.
std::vector<int> RepeatIntervals() {
    return NV_RemoteConfigController::instance().GetRCValueForObject<std::vector<int>>(
        RCNorvikInternal::RCNV_RATE_US_REPEAT_INTERVAL);
}

}  // namespace

void RateController::TryShowRateApp() {
    Attempt([this] {
        const std::vector<int> intervals = RepeatIntervals();
        UserPreferences& preferences = UserData::preferences();
        // The empty check comes first, so the preferences are consulted only with at least one
        // interval. Both of their conditions must hold before the dialog is requested.
        if (intervals.empty() || !preferences.ShouldAskToRate(intervals)) return;
        if (!preferences.ShouldTriggerRateOurAppPopup(intervals)) return;
        DialogCanvasController::RequestRateAppDialog(Guarded(
            [this](bool submited, int stars, int starCount) { OnRateAppPopupClosed(submited, stars, starCount); }));
    });
}

void RateController::OnRateAppPopupClosed(bool submited, int stars, int starCount) {
    submited ? RegisterRateSubmit(stars, starCount) : SetupNextRateRequest();
}

void RateController::RegisterRateSubmit(int stars, int starCount) {
    // Kept for OnBadRateFeedbackClosed, which receives only the reasons.
    rate = stars;
    maxRate = starCount;
    UserData::preferences().rateOurAppSettings.ReviewSubmited(stars);
    // Saved before the branch, so the rating is stored even if the feedback sheet is never
    // submitted.
    UserData::preferences().Save();

    // With a threshold of 3, two stars open the feedback sheet and three go to the store. The low
    // rating is not sent to analytics here but together with its reasons, so it is not counted
    // twice.
    if (stars < RATE_REVIEW_TRESHOLD) return ShowBadRateFeedback();
    NV_AnalyticsManager::instance().OnRateOurAppSubmited(stars, starCount);
    ShowNativeReview();
}

void RateController::SetupNextRateRequest() {
    const std::vector<int> intervals = RepeatIntervals();
    // With no intervals configured there is no next one to set up, and the preferences are saved
    // as they are.
    if (!intervals.empty()) UserData::preferences().rateOurAppSettings.SetupNextInterval(intervals);
    UserData::preferences().Save();
}

void RateController::ShowNativeReview() {
    Device::OpenUrl("market://details?id=" + ProjectSettingsController::settings().identifier);
}

void RateController::ShowBadRateFeedback() {
    DialogCanvasController::RequestUserFeedbackDialog(
        Guarded([this](const std::vector<std::string>& feedback) { OnBadRateFeedbackClosed(feedback); }));
}

void RateController::OnBadRateFeedbackClosed(const std::vector<std::string>& feedback) const {
    // The reasons are sent as one string, such as "TooHard, Bugs"; the zeros serve if no rating
    // has been registered.
    NV_AnalyticsManager::instance().OnRateOurAppSubmited(rate.value_or(0), maxRate.value_or(0), Join(feedback, ", "));
    UserData::preferences().SaveFeedbackBadReview(feedback);
}

}  // namespace Norvik
