#include "player/statistics/user_statistics.h"

#include <algorithm>
#include <numeric>

#include "analytics/analytics_manager.h"
#include "foundation/settings/game_settings.h"
#include "player/playfab/playfab_syncer.h"
#include "player/records/user_wallet.h"
#include "player/statistics/game_specific_statistics_scriptable.h"
#include "session/norvik_adapter.h"
#include "ui/windows/screen_definition.h"

namespace Norvik {
namespace {

using enum UserGameStatisticType;
using enum StatisticAggregate;

struct BuiltInStatistic {
    UserGameStatisticType type;
    StatisticAggregate aggregate = Sum;
    bool keepHistory = true;
    const char* suffix = "";
};

constexpr bool NoHistory = false;

constexpr BuiltInStatistic BuiltInStatistics[] = {
    {GamesPlayed},
    {GamesPlayedVsRobot, Sum, NoHistory},
    {GamesWon},
    {GamesAborted, Sum, NoHistory},
    {GamesUnfinished, Sum, NoHistory},
    {Score, Max},
    {Duration, Min},
    {GemsWon},
    {GemsOffered},
    {GemsPurchased},
    {GemsRefund},
    {GemsSpent},
    {.type = WinningRatio, .aggregate = Last, .suffix = "%"},
    {LastAILevelStarted, Last, NoHistory},
    {GamesStarted},
    {LastAILevelCompleted, Last, NoHistory},
    {HackCount},
    {RoundsPlayed},
    {RoundsWon},
    {.type = RoundsWinningRatio, .aggregate = Last, .suffix = "%"},
    {AppOnScreen},
    {Power_Used},
    {Invites_Sent},
    {Music_Switched},
    {Background_Switched},
    {Custom_Pieces_Switched},
    {Session},
};

constexpr int NoLevelCompleted = -1;

bool SameBalances(const std::vector<VirtualCurrency>& a, const std::vector<VirtualCurrency>& b) {
    return std::ranges::equal(a, b, [](const VirtualCurrency& x, const VirtualCurrency& y) {
        return x.shortCode == y.shortCode && x.amount() == y.amount() && x.amountUnsynced == y.amountUnsynced;
    });
}

auto* Find(auto& stats, std::string_view name) {
    const auto statistic = std::ranges::find(stats, name, &UserStatistic::statTypeStr);
    return statistic == stats.end() ? nullptr : &*statistic;
}

auto& Require(auto& stats, UserGameStatisticType type) {
    if (auto* statistic = Find(stats, NameOf(type))) return *statistic;
    throw std::out_of_range(Concat("There is no statistic ", type));
}

std::vector<int> GameModeIndexes() {
    std::vector<int> indexes(NV_GameSettings::gameButtons().size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

}  // namespace

void UserStatistics::OnLoad() {
    const bool isNew = todayUTCAppOpened == DateTime();
    const DateTime previousRun = isNew ? DateTime::UtcNow() : todayUTCAppOpened;
    CreateDefaultStatistics();
    screenData = {};
    todayTimestamp = TodayNumber();
    ProcessAppOpen(previousRun);
}

void UserStatistics::OnBeforeSave() {
    todayUTCAppOpened = DateTime::UtcNow();
}

void UserStatistics::CountWalletTotals(const UserWallet& wallet) {
    const GemTotals& totals = wallet.gemTotals;
    bool changed =
        std::erase_if(walletTotalsCounted, [&](const auto& counted) { return !totals.contains(counted.first); }) > 0;
    // Counting may complete an achievement whose award moves gems and comes back here, so each step starts afresh.
    for (;;) {
        const auto behind = std::ranges::find_if(totals, [&](const auto& total) {
            const auto counted = walletTotalsCounted.find(total.first);
            return counted == walletTotalsCounted.end() || counted->second != total.second;
        });
        if (behind == totals.end()) break;
        const std::string name = behind->first;
        const std::int64_t missing = behind->second - std::exchange(walletTotalsCounted[name], behind->second);
        changed = true;
        UserStatistic* statistic = GetUserStatistic(name);
        if (statistic && missing > 0) {
            statistic->UpdateStatistic(static_cast<int>(std::min<std::int64_t>(missing, VirtualCurrency::Limit)));
        }
    }
    if (!SameBalances(walletCopy, wallet.vCurrencies)) {
        walletCopy = wallet.vCurrencies;
        changed = true;
    }
    if (changed) Save();
}

void UserStatistics::CreateDefaultStatistics() {
    for (const auto& [type, aggregate, keepHistory, suffix] : BuiltInStatistics) {
        if (Find(stats, NameOf(type))) continue;
        auto& statistic = stats.emplace_back(StatisticProperties{NameOf(type), aggregate, keepHistory, suffix});
        if (type == LastAILevelCompleted) {
            statistic.UpdateStatistic(NoLevelCompleted);
            statistic.Sync();
        }
    }
    GetUserStatistic(RoundsPlayed).ToggleHistoryAbility(true);

    const auto& settings = NorvikAdapter::gameSettings();
    GetUserStatistic(settings.leaderboardStatistic)
        .CreateResettableChildren(settings.ReturnSelectedResetLeaderboardPeriods());

    if (personas.empty()) personas = {NV_Analytics_Persona::Default};
    if (!gameModesCompletedHistory.IsSetUp()) gameModesCompletedHistory = {HistoryDays, GameModeIndexes()};
    CreateGameSpecificStatistics();
}

void UserStatistics::CreateGameSpecificStatistics() {
    const auto* definitions = NorvikAdapter::gameSettings().gameSpecificStatistics;
    if (!definitions) return;
    for (auto& definition : definitions->GetStatistics()) {
        if (!Find(stats, definition.statType)) stats.emplace_back(std::move(definition));
    }
}

UserStatistic& UserStatistics::GetUserStatistic(UserGameStatisticType type) {
    return Require(stats, type);
}

const UserStatistic& UserStatistics::GetUserStatistic(UserGameStatisticType type) const {
    return Require(stats, type);
}

UserStatistic* UserStatistics::GetUserStatistic(std::string_view name) {
    return Find(stats, name);
}

int UserStatistics::GetStatValue(UserGameStatisticType type, int defaultValue) const {
    const auto* statistic = Find(stats, NameOf(type));
    return statistic ? statistic->value.value_or(defaultValue) : defaultValue;
}

int UserStatistics::GetStatValue(std::string_view name, int defaultValue) {
    if (!Find(stats, name)) CreateDefaultStatistics();
    const auto* statistic = Find(stats, name);
    return statistic ? statistic->value.value_or(defaultValue) : defaultValue;
}

int UserStatistics::Update(UserGameStatisticType type, int value) {
    return GetUserStatistic(type).UpdateStatistic(value);
}

bool UserStatistics::IsSynced() const {
    return GetUserStatistic(NorvikAdapter::gameSettings().leaderboardStatistic).IsSynced();
}

void UserStatistics::Sync(bool /*silent*/) {
    if (PlayfabSyncer::syncingStats() || IsSynced()) return;
    PlayfabSyncer::SyncLeaderboardStatistics({NameOf(NorvikAdapter::gameSettings().leaderboardStatistic)}, true);
}

Task<> UserStatistics::SyncPlayerData() {
    return PlayfabSyncer::syncingStats() ? Completed() : PlayfabSyncer::SyncUserData(true);
}

void UserStatistics::CountAndSave(UserGameStatisticType type) {
    Update(type, 1);
    Save();
}

void UserStatistics::OnNativeShareWithInviteTriggered(const std::string& origin) {
    CountAndSave(Invites_Sent);
    NV_AnalyticsManager::instance().InviteSent(origin);
}

void UserStatistics::OnMusicChanged(const CustomizationCategory& category) {
    CountAndSave(Music_Switched);
    NV_AnalyticsManager::instance().OnMusicChanged(category);
}

void UserStatistics::OnBackgroundThemeChanged(const CustomizationCategory& category) {
    CountAndSave(Background_Switched);
    NV_AnalyticsManager::instance().OnBackgroundChanged(category);
}

void UserStatistics::OnCustomPiecesChanged(const CustomizationCategory& category) {
    CountAndSave(Custom_Pieces_Switched);
    NV_AnalyticsManager::instance().OnCustomPiecesChanged(category);
}

void UserStatistics::RegisterScreenDisplay(std::string_view screen, TimeSpan loadDuration) {
    const std::string name = ToLower(screen);
    if (name == screenData.CurrentScreen) return;
    const int views = ++screenData.ScreenViewCount[name];
    screenData.PreviousScreen = std::exchange(screenData.CurrentScreen, name);
    Save();
    NV_AnalyticsManager::instance().OnScreenViewed(screenData.PreviousScreen, name, views, loadDuration);
}

void UserStatistics::RegisterScreenDisplay(ScreenType screen, TimeSpan loadDuration) {
    RegisterScreenDisplay(NameOf(screen), loadDuration);
}

int UserStatistics::GetScreenViewCount(std::string_view screen) const {
    const auto views = screenData.ScreenViewCount.find(ToLower(screen));
    return views == screenData.ScreenViewCount.end() ? 0 : views->second;
}

int UserStatistics::GetScreenViewCount(ScreenType screen) const {
    return GetScreenViewCount(NameOf(screen));
}

}  // namespace Norvik
