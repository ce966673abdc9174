#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/files/saveable_user_property.h"
#include "platform/core/static.h"
#include "platform/core/task.h"
#include "player/records/virtual_currency.h"
#include "player/statistics/game_session_hooks.h"
#include "player/statistics/item_with_history.h"
#include "player/statistics/segments.h"
#include "player/statistics/user_statistic.h"

namespace Norvik {

inline namespace Analytics {
enum class NV_Analytics_Persona;
}
inline namespace UI {
enum class ScreenType;
}
class CustomizationCategory;
class UserWallet;

/// The screens seen in this run, by their names in lower case.
struct ScreenData {
    std::map<std::string, int> ScreenViewCount;
    std::string PreviousScreen;
    std::string CurrentScreen;
};

/// A merge of the progress that the player's PlayFab account holds into the statistics record, which is still to come.
/// `PlayfabUtils` says when one is due and what it merges.
struct PendingRestore {
    /// The record was made anew, so it counts only what came after the loss.
    bool intoNewRecord = false;
    /// How many starts have tried it in vain.
    int failedStarts = 0;

    bool operator==(const PendingRestore&) const = default;
};

/// The statistics record: the statistics, and all that follows from how the player uses the app. Days are day numbers.
class UserStatistics final : public SaveableUserProperty<UserStatistics>, public INVGameSession {
public:
    static constexpr int distinctDaysHistoryCount = 30;

    static inline Static<Event<HYQ_Lifecycle, HYQ_Engagement>> OnPlayerSegmentChanged;

    using SaveableUserProperty::SaveableUserProperty;

    /// Counts this start of the app.
    void OnLoad() override;
    void OnBeforeSave() override;

    /// The leaderboard statistic is what is synced.
    bool IsSynced() const override;
    void Sync(bool silent) override;
    /// Backs up all statistics, silently.
    Task<> SyncPlayerData();

    /// Counts the gems that the wallet has recorded and these statistics have not, as after a kill between the saves
    /// of the two files, and keeps a copy of its balances; saves if either changed. A wallet that holds less than was
    /// counted, as a new one does, is taken as it is.
    void CountWalletTotals(const UserWallet& wallet);

    /// Adds those that are missing.
    void CreateDefaultStatistics();
    void CreateGameSpecificStatistics();

    UserStatistic& GetUserStatistic(UserGameStatisticType type);
    const UserStatistic& GetUserStatistic(UserGameStatisticType type) const;
    /// Null when there is none of that name.
    UserStatistic* GetUserStatistic(std::string_view name);
    int GetStatValue(UserGameStatisticType type, int defaultValue = 0) const;
    int GetStatValue(std::string_view name, int defaultValue = 0);

    /// True for the whole of the first day.
    bool IsFirstOpenEver() const { return firstDayAppOpenedTimestamp == todayTimestamp; }
    /// When the previous run last saved this record; in the first run, when that began.
    DateTime GetLastOpenedTime() const { return lastDayUTCAppOpened; }
    int DaysSinceInstall() const;
    /// On how many days after `day` the app was opened.
    int GetDistinctDaysFromDate(int day) const;

    HYQ_Lifecycle playerLifecycle() const { return lifecycle.value_or(HYQ_Lifecycle::Install); }
    HYQ_Engagement playerEngagement() const { return engagement.value_or(HYQ_Engagement::Not_Engaged); }
    /// The setters refuse a step back.
    void SetPlayerLifecycle(HYQ_Lifecycle value);
    void SetPlayerEngagement(HYQ_Engagement value);
    bool IsInResurrectionState() const;
    void CalculateLifecycle();
    void CalculateEngagement();
    /// Both segments in short, such as "LC3, ENG2".
    std::string GetSGT() const;

    void CheckPersonas(bool onBoardingCompleted);
    NV_Analytics_Persona maxPersona() const;

    void NewGameStarted(GameStartedType gameType, const std::string& gameTypeStr) override;
    void GameResumed(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) override;
    void GamePaused(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) override;
    void GameAborted(GameStartedType gameType, const std::string& gameTypeStr, std::optional<int> roundId,
                     std::optional<int> score) override;
    void GameCompleted(GameStartedType gameType, int gameModeIndex, const std::string& gameTypeStr, int roundId,
                       int score, int durationSeconds, bool won) override;
    /// The same, and notes in the same save that the pending game of that number is counted.
    void GameCompleted(GameStartedType gameType, int gameModeIndex, const std::string& gameTypeStr, int roundId,
                       int score, int durationSeconds, bool won, std::optional<int> game);
    void NewRoundStarted(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) override;
    void RoundCompleted(GameStartedType gameType, bool won, const std::string& gameTypeStr, int roundId,
                        int score) override;
    /// The index of the mode completed most, or several joined by "_"; over all time unless `noOfDays` is above 0.
    std::string GetPreferredMode(int noOfDays) const;

    void OnNativeShareWithInviteTriggered(const std::string& origin);
    void OnMusicChanged(const CustomizationCategory& category);
    void OnBackgroundThemeChanged(const CustomizationCategory& category);
    void OnCustomPiecesChanged(const CustomizationCategory& category);

    void RegisterScreenDisplay(std::string_view screen, TimeSpan loadDuration = {});
    void RegisterScreenDisplay(ScreenType screen, TimeSpan loadDuration = {});
    int GetScreenViewCount(std::string_view screen) const;
    int GetScreenViewCount(ScreenType screen) const;
    const std::string& GetCurrentScreen() const { return screenData.CurrentScreen; }

    int firstDayAppOpenedTimestamp = 0;
    DateTime lastDayUTCAppOpened;
    DateTime todayUTCAppOpened;  ///< the time of the last save
    int lastDayAppOpenedTimestamp = 0;
    int todayTimestamp = 0;  ///< the day on which this run began
    int lastResurrectionTimestamp = 0;
    std::vector<int> AppOpenedDistinctDays;
    std::deque<UserStatistic> stats;
    std::vector<NV_Analytics_Persona> personas;
    bool gamePending = false;
    bool IsFirstOpenDaily = false;
    ScreenData screenData;
    ItemWithHistory<int> gameModesCompletedHistory;
    /// The wallet's `gemTotals` that the statistics include. Absent from the files of earlier versions.
    std::map<std::string, std::int64_t, std::less<>> walletTotalsCounted;
    /// The number of the latest pending game that the statistics have counted as completed, which a kill may leave
    /// pending to be restored and completed again. Absent from the files of earlier versions.
    std::optional<int> countedGame;
    /// The number of the latest pending game whose reward the statistics have counted, saved with that count: the
    /// wallet's own note of the credit lives in another file, whose save may fail. Absent from earlier files.
    std::optional<int> rewardedGame;
    /// Absent from the files of earlier versions.
    std::optional<PendingRestore> pendingRestore;
    /// The wallet's currencies as it last saved them, from which a wallet whose file is lost is rebuilt. Absent from
    /// the files of earlier versions.
    std::vector<VirtualCurrency> walletCopy;

private:
    friend void to_json(Json& json, const UserStatistics& record);
    friend void from_json(const Json& json, UserStatistics& record);

    void ProcessAppOpen(DateTime previousRun);
    bool AcceptsLifecycle(HYQ_Lifecycle value) const;
    void SaveSegments();
    std::vector<NV_Analytics_Persona> PresentPersonas(bool onBoardingCompleted) const;

    int Update(UserGameStatisticType type, int value);
    void CountAndSave(UserGameStatisticType type);

    std::optional<HYQ_Lifecycle> lifecycle;
    std::optional<HYQ_Engagement> engagement;
};

}  // namespace Norvik
