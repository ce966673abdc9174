#include <algorithm>

#include "analytics/analytics_manager.h"
#include "foundation/common/common.h"
#include "foundation/tutorial/onboarding_config_firestore.h"
#include "player/statistics/user_statistics.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

using Persona = NV_Analytics_Persona;

constexpr int WeekDays = 7;
constexpr int MonthDays = 30;
/// How long a player who has come back counts as resurrected.
constexpr int ResurrectionDays = 10;
/// A purchaser has bought more gems than this.
constexpr int PurchaserGems = 100;

/// The personas that a player of one lifecycle segment can earn.
struct PersonaLadder {
    Persona engaged;
    Persona purchaser;
    Persona power;
    Persona super;
};

std::optional<PersonaLadder> LadderOf(HYQ_Lifecycle lifecycle) {
    using enum NV_Analytics_Persona;
    switch (lifecycle) {
        case HYQ_Lifecycle::User_New: return {{User_New_Engaged, User_New_Purchaser, Power_User_New, Super_User_New}};
        case HYQ_Lifecycle::User_M1: return {{User_M1_Engaged, User_M1_Purchaser, Power_User_M1, Super_User_M1}};
        case HYQ_Lifecycle::User_Retained:
            return {{User_Retained_Engaged, User_Retained_Purchaser, Power_User_Retained, Super_User_Retained}};
        default: return std::nullopt;
    }
}

HYQ_Lifecycle LifecycleAfter(int days) {
    if (days <= WeekDays) return HYQ_Lifecycle::User_New;
    return days <= MonthDays ? HYQ_Lifecycle::User_M1 : HYQ_Lifecycle::User_Retained;
}

HYQ_Engagement EngagementOf(const UserStatistic& gamesStarted) {
    const auto& config = NV_AnalyticsManager::instance().EngagementConfig;
    const int lastWeek = gamesStarted.GetStatisticValueSinceXDays(WeekDays);
    const int lastMonth = gamesStarted.GetStatisticValueSinceXDays(MonthDays);
    if (lastMonth < config.EngagedGamesStartedCount) return HYQ_Engagement::Disengaged;
    if (lastWeek < config.EngagedGamesStartedCount) return HYQ_Engagement::Engaged_Low;
    return lastWeek < config.EngagedHighGamesStartedCount ? HYQ_Engagement::Engaged : HYQ_Engagement::Engaged_High;
}

}  // namespace

void UserStatistics::ProcessAppOpen(DateTime previousRun) {
    SetPlayerLifecycle(HYQ_Lifecycle::Install);
    SetPlayerEngagement(HYQ_Engagement::Not_Engaged);

    const int today = todayTimestamp;
    if (firstDayAppOpenedTimestamp == 0) {
        firstDayAppOpenedTimestamp = today;
    } else if (lastDayAppOpenedTimestamp < today - MonthDays) {
        SetPlayerLifecycle(HYQ_Lifecycle::User_Resurrected);
    }

    IsFirstOpenDaily = lastDayAppOpenedTimestamp < today;
    if (IsFirstOpenDaily) {
        AppOpenedDistinctDays.push_back(today);
        if (std::ssize(AppOpenedDistinctDays) > distinctDaysHistoryCount) {
            AppOpenedDistinctDays.erase(AppOpenedDistinctDays.begin());
        }
    }
    lastDayAppOpenedTimestamp = today;
    lastDayUTCAppOpened = previousRun;
    NV_AnalyticsManager::instance().OnAppOpened(firstDayAppOpenedTimestamp, today, previousRun, IsFirstOpenDaily);

    Update(UserGameStatisticType::AppOnScreen, 1);
    Update(UserGameStatisticType::Session, 1);
    CheckPersonas(UserData::onboardingConfig().OnboardingComplete());
    Save();
}

int UserStatistics::DaysSinceInstall() const {
    return TodayNumber() - firstDayAppOpenedTimestamp;
}

int UserStatistics::GetDistinctDaysFromDate(int day) const {
    return static_cast<int>(std::ranges::count_if(AppOpenedDistinctDays, [&](int opened) { return opened > day; }));
}

bool UserStatistics::IsInResurrectionState() const {
    return lastResurrectionTimestamp >= todayTimestamp - ResurrectionDays;
}

bool UserStatistics::AcceptsLifecycle(HYQ_Lifecycle value) const {
    if (!lifecycle) return true;
    if (value == lifecycle) return false;
    switch (value) {
        case HYQ_Lifecycle::Install: return false;
        case HYQ_Lifecycle::New_User: return lifecycle == HYQ_Lifecycle::Install;
        case HYQ_Lifecycle::User_Resurrected: return true;
        default: return !IsInResurrectionState();
    }
}

void UserStatistics::SetPlayerLifecycle(HYQ_Lifecycle value) {
    if (!AcceptsLifecycle(value)) return;
    lastResurrectionTimestamp = value == HYQ_Lifecycle::User_Resurrected ? TodayNumber() : 0;
    lifecycle = value;
    SaveSegments();
    NV_AnalyticsManager::instance().OnHYQLifecycleChanged(value);
}

void UserStatistics::SetPlayerEngagement(HYQ_Engagement value) {
    if (engagement && (value == engagement || value == HYQ_Engagement::Not_Engaged)) return;
    engagement = value;
    SaveSegments();
    NV_AnalyticsManager::instance().OnHYQEngagementChanged(value);
}

void UserStatistics::SaveSegments() {
    Save();
    OnPlayerSegmentChanged->Raise(playerLifecycle(), playerEngagement());
}

void UserStatistics::CalculateLifecycle() {
    SetPlayerLifecycle(LifecycleAfter(DaysSinceInstall()));
    Save(true);
}

void UserStatistics::CalculateEngagement() {
    SetPlayerEngagement(EngagementOf(GetUserStatistic(UserGameStatisticType::GamesStarted)));
    Save(true);
}

std::string UserStatistics::GetSGT() const {
    return Common::HYQLifecycleAcronym(playerLifecycle()) + ", " + Common::HYQEngagementAcronym(playerEngagement());
}

std::vector<Persona> UserStatistics::PresentPersonas(bool onBoardingCompleted) const {
    const bool high = engagement == HYQ_Engagement::Engaged_High;
    const bool engaged = high || engagement == HYQ_Engagement::Engaged;
    const bool purchaser = GetStatValue(UserGameStatisticType::GemsPurchased) > PurchaserGems;

    std::vector present{Persona::Default};
    if (lifecycle == HYQ_Lifecycle::New_User || lifecycle == HYQ_Lifecycle::User_New) {
        present.push_back(onBoardingCompleted ? Persona::New_Onboarded : Persona::New_Not_Fully_Onboarded);
    }
    if (const auto ladder = LadderOf(playerLifecycle())) {
        if (engaged) present.push_back(ladder->engaged);
        if (purchaser) present.push_back(ladder->purchaser);
        if (purchaser && engaged) present.push_back(ladder->power);
        if (purchaser && high) present.push_back(ladder->super);
    }
    if (engaged) {
        const int days = DaysSinceInstall();
        if (days <= 1) present.push_back(high ? Persona::User_D1_Engaged_High : Persona::User_D1_Engaged);
        if (days <= 3) present.push_back(high ? Persona::User_D3_Engaged_High : Persona::User_D3_Engaged);
    }
    return present;
}

void UserStatistics::CheckPersonas(bool onBoardingCompleted) {
    auto present = PresentPersonas(onBoardingCompleted);
    if (present == personas) return;

    auto& analytics = NV_AnalyticsManager::instance();
    for (const Persona persona : present) {
        if (std::ranges::count(personas, persona) == 0) analytics.OnPersonnaConversion(persona);
    }
    personas = std::move(present);
    Save();
    analytics.OnPersonnaChanged(personas, maxPersona());
}

Persona UserStatistics::maxPersona() const {
    return personas.empty() ? Persona{} : std::ranges::max(personas);
}

}  // namespace Norvik
