#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/services/singleton.h"

namespace Norvik {

/// Asks for a rating after enough days of play, and again after each dismissal. A good rating leads to the store page,
/// a bad one to the question why.
class RateController final : public Singleton<RateController> {
public:
    /// The fewest stars of a good rating.
    static constexpr int RATE_REVIEW_TRESHOLD = 3;

    void TryShowRateApp();

    void OnRateAppPopupClosed(bool submited, int stars, int starCount);
    void RegisterRateSubmit(int stars, int starCount);
    static void SetupNextRateRequest();

    static void ShowNativeReview();
    void ShowBadRateFeedback();
    void OnBadRateFeedbackClosed(const std::vector<std::string>& feedback) const;

private:
    std::optional<int> rate;
    std::optional<int> maxRate;
};

}  // namespace Norvik
