#include "analytics/analytics_manager.h"
#include "foundation/common/common.h"
#include "foundation/files/load_or_create.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/json.h"

namespace Norvik::inline Ads {
namespace {

constexpr int AllTime = std::numeric_limits<int>::max();

int Today() {
    return Common::DaysFromMillenium(DateTime::Now());
}

}  // namespace

void NV_AdController::OnMediationReport(AdMetricType metric, AdType adType,
                                        const std::optional<std::string>& placement) {
    const auto type = static_cast<NV_Analytics_Ad_Type>(adType);
    UpdateMetricsHistory(type, metric);

    const int total = GetMetricValueSinceXDays(type, metric, AllTime);
    if (metric == AdMetricType::clicked) NV_AnalyticsManager::instance().OnAdClicked(type, total, placement);
    if (metric == AdMetricType::impression) {
        if (ShouldSendAdImpressionEvent(adType, total)) {
            NV_AnalyticsManager::instance().OnAdViewed(type, total, placement);
        }
        if (adType == AdType::Banner || adType == AdType::Mrec) OnSlotAdShown(adType);
    }
    Log(Format("{0} {1}", NameOf(type), metric == AdMetricType::impression ? "shown" : NameOf(metric)));
}

bool NV_AdController::ShouldSendAdImpressionEvent(AdType adType, int impressions) const {
    const auto entry = AdEventImpressionCount.find(adType);
    if (entry == AdEventImpressionCount.end()) return true;
    const std::int64_t interval = entry->second;
    return interval != 0 && impressions % interval == 0;
}

void NV_AdController::LoadHistory() {
    adMetricsHistory = LoadOrCreate(adMetricsHistoryFile, [this](const std::exception& error) {
        LogException(
            JsonError(Format("Exception occured when trying to load AdMetrics local file json : {0}", error.what())));
    });
}

void NV_AdController::UpdateMetricsHistory(NV_Analytics_Ad_Type type, AdMetricType metric) {
    const int today = Today();
    const auto kept = std::ranges::find(adMetricsHistory, today, &NV_AdMetricsHistory::daysFromMill);
    NV_AdMetricsHistory& day = kept == adMetricsHistory.end() ? adMetricsHistory.emplace_back(today) : *kept;

    AdMetrics* record = day.Find(type);
    if (!record) {
        return LogException(
            std::runtime_error(Format("Updating adMetric history for {0}, not found in adMetricsHistory [{1}]",
                                      NameOf(type), ToText(adMetricsHistory))));
    }
    ++(record->*AdMetrics::CounterOf(metric));
    ClearOlderHistory();
    TrySaveMetricsHistory();
}

void NV_AdController::ClearOlderHistory() {
    std::erase_if(adMetricsHistory,
                  [oldest = Today() - HistoryCount](const auto& day) { return day.daysFromMill < oldest; });
}

void NV_AdController::TrySaveMetricsHistory() {
    const DateTime now = DateTime::Now();
    if (now - lastMetricHistoryFileSave <= metricHistoryUpdateThreshold) return;
    Log("Save Ad Metrics History");
    Attempt([this] { adMetricsHistoryFile.Save(adMetricsHistory); });
    lastMetricHistoryFileSave = now;
}

int NV_AdController::GetMetricValueSinceXDays(NV_Analytics_Ad_Type type, AdMetricType metric, int noOfDays) const {
    const std::int64_t today = Today();
    int sum = 0;
    for (const NV_AdMetricsHistory& day : adMetricsHistory) {
        if (today - day.daysFromMill > noOfDays) continue;
        const AdMetrics* record = day.Find(type);
        if (!record) {
            LogException(std::runtime_error(
                Format("Retrieving adMetric history for {0} => {1}, not found in adMetricsHistory [{2}]", NameOf(type),
                       NameOf(metric), ToText(adMetricsHistory))));
            return 0;
        }
        sum += record->*AdMetrics::CounterOf(metric);
    }
    return sum;
}

}  // namespace Norvik::inline Ads
