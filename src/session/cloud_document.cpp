#include "session/cloud_document.h"

#include "analytics/analytics_manager.h"
#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/json.h"
#include "platform/core/rounding.h"
#include "platform/scene/screen.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

struct Period {
    const char* suffix;
    int days;
};

constexpr Period Day{"_1D", 1};
constexpr Period Week{"_1W", 7};
constexpr Period Month{"_1M", 30};

int Percent(int part, int whole) {
    return whole == 0 ? 0 : RoundToInt(static_cast<double>(part) / whole * 100);
}

void AddGroup(const std::string& builder, const std::function<void()>& addFields) {
    try {
        addFields();
    } catch (const std::exception& error) {
        Debug::LogError("Updating user data on firestore: " + builder);
        Debug::LogException(error, ExceptionSource::NV);
    }
}

void AddGameStatToDictionary(UserGameStatisticType type, Json& fields, std::initializer_list<Period> periods,
                             std::string name = {}) {
    if (name.empty()) name = NameOf(type);
    AddGroup("AddGameStatToDictionary[" + NameOf(type) + "]", [&] {
        const UserStatistics& statistics = UserData::userStats();
        for (const Period& period : periods) {
            fields[name + period.suffix] = statistics.GetUserStatistic(type).GetStatisticValueSinceXDays(period.days);
        }
        fields[periods.size() == 0 ? name : name + "_Total"] = statistics.GetStatValue(type);
    });
}

void AddAdTypeRatios(NV_Analytics_Ad_Type type, Json& fields, const std::string& name) {
    AddGroup("AddAdTypeRatios[" + NameOf(type) + "]", [&] {
        using enum AdMetricType;
        const auto ratio = [type](AdMetricType part, AdMetricType whole, Period period) {
            const NV_AdController& ads = NV_AdController::instance();
            return Percent(ads.GetMetricValueSinceXDays(type, part, period.days),
                           ads.GetMetricValueSinceXDays(type, whole, period.days));
        };
        fields[name + "_Success_Ratio_1D"] = ratio(impression, requested, Day);
        fields[name + "_Success_Ratio_1W"] = ratio(impression, requested, Week);
        fields[name + "_Click_Ratio_1W"] = ratio(clicked, impression, Week);
    });
}

void AddNetworkReachability(NetworkReachability kind, Json& fields, const std::string& name) {
    AddGroup("AddNetworkReachability[" + NameOf(kind) + "]", [&] {
        const auto& samples = UserData::preferences().networkReachabilityHistory;
        const int all = samples.GetAllItemValues();
        fields[name + "Ratio_1D"] = Percent(samples.GetValueSinceXDays(kind, Day.days), all);
        fields[name + "Ratio_1W"] = Percent(samples.GetValueSinceXDays(kind, Week.days), all);
        fields[name + "_Total"] = samples.GetValue(kind);
    });
}

void AddPreferredGameMode(Json& fields, const std::string& name) {
    AddGroup("AddPreferredGameMode", [&] {
        for (const Period& period : {Period{"", -1}, Week, Month}) {
            fields[name + period.suffix] = UserData::userStats().GetPreferredMode(period.days);
        }
    });
}

void AddProfile(Json& fields) {
    const UserStatistics& statistics = UserData::userStats();
    fields["HYQ_Lifecycle_Segment"] = NameOf(statistics.playerLifecycle());
    fields["HYQ_Engagement_Segment"] = NameOf(statistics.playerEngagement());
    Json& personas = fields["HYQ_Full_Persona"] = Json::array();
    for (const NV_Analytics_Persona persona : statistics.personas) personas.push_back(NameOf(persona));
    // The readers of the document know this field by its name, which says the opposite.
    fields["Ads_Enabled"] = NV_AdController::RemoveAdsPurchased();
    fields["dpi"] = Screen::Dpi();
}

void AddActivity(Json& fields) {
    using enum UserGameStatisticType;
    AddGameStatToDictionary(GamesStarted, fields, {Day, Week, Month}, "Games_started");
    AddGameStatToDictionary(GamesPlayed, fields, {Day, Week, Month}, "Games_Ended");
    AddGameStatToDictionary(GemsWon, fields, {Week, Month}, "Gems_Won");
    AddGameStatToDictionary(GemsOffered, fields, {Week, Month}, "Gems_Offered");
    AddGameStatToDictionary(GemsPurchased, fields, {Week, Month}, "Gems_Purchased");
    AddGameStatToDictionary(GemsRefund, fields, {Week, Month}, "Gems_Refund");
    AddGameStatToDictionary(Power_Used, fields, {Week, Month});
    AddGameStatToDictionary(AppOnScreen, fields, {Day, Week, Month}, "App_On_Screen");
    AddGameStatToDictionary(RoundsPlayed, fields, {Day, Week, Month}, "Rounds_ended");
    fields["Current_Gems_Total"] = UserData::wallet().mainCurrency().amount();
    AddGameStatToDictionary(RoundsWinningRatio, fields, {}, "Current_Winning_Ratio");
    AddGameStatToDictionary(LastAILevelStarted, fields, {}, "Current_Game_Difficulty");
    AddGameStatToDictionary(Invites_Sent, fields, {Day, Week, Month});
}

void AddTastes(Json& fields) {
    using enum UserGameStatisticType;
    AddPreferredGameMode(fields, "Preferred_Mode");
    for (const auto type : {Music_Switched, Background_Switched, Custom_Pieces_Switched}) {
        AddGameStatToDictionary(type, fields, {Week, Month});
    }
    const RateOurAppSettings& rating = UserData::preferences().rateOurAppSettings;
    fields["InGameRatingStars"] = rating.inGameRating;
    fields["InGameFeedback"] = rating.userFeedbackOnBadReview.empty() ? Json() : Json(rating.userFeedbackOnBadReview);
}

}  // namespace

Json BuildCloudDocument() {
    Json fields = Json::object();
    AddProfile(fields);
    AddActivity(fields);
    AddAdTypeRatios(NV_Analytics_Ad_Type::INTERSTITIAL, fields, "Interstitials");
    AddAdTypeRatios(NV_Analytics_Ad_Type::BANNER, fields, "Banners");
    AddAdTypeRatios(NV_Analytics_Ad_Type::REWARDED_VIDEO, fields, "Rewarded");
    AddNetworkReachability(NetworkReachability::NotReachable, fields, "Network_Offline");
    AddNetworkReachability(NetworkReachability::LocalNetwork, fields, "Network_Wifi");
    AddTastes(fields);
    return fields;
}

}  // namespace Norvik
