#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common/common.h"
#include "foundation/options/game_option_scriptable.h"
#include "foundation/services/singleton_component.h"
#include "platform/core/event.h"
#include "session/home/home_entries.h"
#include "session/launched_game_info.h"

namespace Norvik {

struct SemanticVersion;
class UserPreferences;
class UserStatistics;
class UserWallet;
class VirtualCurrency;
struct NV_Achievement;
struct NV_GameSettings;
struct NV_RCGameKeysScriptable;

inline namespace Ads {
enum class InterstitialPlacement;
}

enum class NV_GemReceiveReason { Won, Offered, Purchased, Refund };

/// The framework's facade: the one object through which the game, the app states, the home screen and the services
/// reach each other. Each group of operations has its own source file.
class NorvikAdapter final : public SingletonComponent<NorvikAdapter> {
public:
    static inline Static<Event<>> OnDpiChangedEvent;
    static inline Static<Event<>> OnRoundStartedEvent;
    /// With the currency and the difference.
    static inline Static<Event<const VirtualCurrency&, int>> OnVCAmountChangedEvent;
    /// The end animation and the interstitial after it are over.
    static inline Static<Event<>> OnEndAnimationComplete;
    static inline Static<Event<const std::string&>> OnGameOptionModifiedEvent;
    static inline Static<Event<bool>> OnNotificationsOptInChanged;

    // Settings and records

    /// Sets the screen's orientation and the culture.
    void Initialize();

    static const NV_GameSettings& gameSettings();
    static const NV_ColorPalette& gameColorPalette();
    static const NV_RCGameKeysScriptable& RCGameKeys();
    static const NV_GameOptionsScriptable& gameOptions();
    /// The framework's own options.
    static const NV_GameOptionsScriptable& norvikOptions();
    const std::vector<NV_MenuButtonEntry>& menuSceneButtonsOrder();

    /// These four are false or empty until remote config is ready.
    static bool GemEnabled();
    static bool HomeEnabled();
    static std::string MainPlayfabGemStore();
    static std::string MainPlayfabCatalog();

    static bool IsSingleModeGame();
    static ScreenQualityVariant screenResolutionVariant();
    static SemanticVersion AppVersion();
    static SemanticVersion SDKVersion();
    static std::string GenerateVersionReport();

    static UserWallet& wallet();
    static VirtualCurrency& GetMainCurrency();
    static UserPreferences& userPreferences();
    static UserStatistics& userStatistics();
    static std::string userDisplayName();
    static std::string userHYQID();
    static std::string GetSGT();
    void RestorePurchases();

    // Launching. A mode is pending from the first save of a game until that game ends or is replaced.

    static std::string GetGameModePendingAlias(int modeIndex);
    static bool GameModeHasPendingState(int modeIndex);
    /// -1 when none is.
    static int GetFirstGameModeInProgress();
    /// The launched mode is no longer pending.
    void ClearGameState();
    /// The number of the launched mode's pending game, by which the statistics and the wallet know whether they have
    /// counted and rewarded it. Absent when the mode is not pending.
    std::optional<int> PendingGame() const;

    /// False when no mode is in progress.
    bool ContinueFirstGameModeInProgress();
    void ContinueGame(int modeIndex);
    /// For an online mode, this and the next two only open its intro sheet.
    void StartNewGameWithMode(GameStartedType type, int modeIndex, std::string parameters);
    void StartNewGameWithModeFromButton(const MainMenuGameButton& button);
    void StartNewGameWithCurrentMode();
    /// For the intro sheet, once it has taken the fee.
    void StartPaidOnlineGame(const MainMenuGameButton& button);
    void StartOrContinueGameMode(GameStartedType type, int modeIndex, const std::string& parameters,
                                 bool promptToContinue);
    void StartOrContinueModeFromButton(const MainMenuGameButton& button, bool promptToContinue);
    void StartOrContinueCurrentMode();
    void OnRequestToContinueGameResult(bool shouldContinue, const MainMenuGameButton& button);
    void ForceContinueOrStartDefaultGameMode();
    void ForceStartNewGameDefaultGameMode();
    /// Offers the modes in the first-game dialog, a frame from now.
    Task<> AutoLaunchGameMode();
    void StartGameScene(bool tryShowInterstitial, InterstitialPlacement placement);

    // What the game reports. `gameTypeStr` names the table's game type, and `score` is the user's total.

    void OnNewGameStarted(const std::string& gameTypeStr);
    void OnGameResumed(const std::string& gameTypeStr, int roundId, int score);
    void OnRoundStarted(const std::string& gameTypeStr, int roundId, int score);
    void OnRoundResumed() {}
    void OnRoundCompleted(bool won, const std::string& gameTypeStr, int roundId, int score);
    void OnGamePaused(const std::string& gameTypeStr, int roundId, int score);
    void OnGameAborted(const std::string& gameTypeStr, std::optional<int> roundId, std::optional<int> score);
    void OnGameCompleted(const std::string& gameTypeStr, int roundId, int score, int durationSeconds, bool won);
    /// The restored game was decided, but left before its reward was paid.
    void OnFinishedGameRestored(bool won);
    void GameStateSaved();

    /// Calls back when the round may begin, which may be after an interstitial.
    void StartNewRound(std::function<void()> onNewRoundStarted);
    Task<> StartNewRound();
    /// Plays the end of a round or a game, and always leads to `OnEndAnimationComplete`.
    Task<> RequestEndAnimation(bool isEndGame, std::optional<bool> isWon, std::string customContent = {},
                               std::string customContentAdditional = {});
    /// For a drawn round, which has nothing to announce.
    void SkipEndAnimation() { CompleteEndAnimation(0); }

    /// -1 when the launched game has no computer opponent.
    int GetAILevel() const;
    static int CalculateAILevel();

    // Gems

    /// Pays, or opens the gem store when the balance is short. The callback gets the same answer.
    bool RequestToSpendGems(const std::string& source, int amount, const std::function<void(bool)>& callback = {});
    void RemoveGems(int amount);
    void AddGems(int amount, NV_GemReceiveReason reason);
    void OnVCAmountChanged(const VirtualCurrency& currency, int difference);
    /// For a gem pack that is paid with a video. The callback hears whether that was watched to the end.
    Task<> RequestToWatchRewardedVideo(std::function<void(bool)> callback, std::string itemId, int gemsToAward);
    void AchievementCompleted(const NV_Achievement& achievement);

    // Options

    /// The game's option of that name, else the framework's, else null.
    static NV_GameOptionAsset* GetOption(std::string_view name);
    /// Throws when the option is of another kind.
    template <class T>
    static T* GetOption(std::string_view name) {
        NV_GameOptionAsset* option = GetOption(name);
        return option ? &dynamic_cast<T&>(*option) : nullptr;
    }
    static int GetInt(std::string_view name);
    static bool GetBool(std::string_view name);
    static std::string GetStringOnList(std::string_view name);
    void OnGameOptionModified(const std::string& name);
    Task<> ReloadSndAssetBundle(std::string name);
    void ToggleNotificationsOptIn(bool optIn);

    // Once a run

    void OnMainStateFirstTime();
    void OnMainSceneFirstTime();
    void OnHomeSceneFirstTime();
    void UpdateConsent();
    /// Starts, or starts again, the cycle that rewrites the player's cloud document.
    void TriggerFirestoreUpdate();

    LaunchedGameInfo launchedGame;
    Culture CurrentCulture;

private:
    /// `game` is the pending game whose reward `gems` is.
    void CompleteEndAnimation(int gems, std::optional<int> game = std::nullopt);
    static bool IsRewarded(int game);
    /// Once a game is decided, and again when a video adds to its reward.
    void SaveWholeReward(std::optional<int> game, int gems);
    void PayGameReward(int gems, std::optional<int> game);
    /// Makes the saved game pending again when the preferences that said so were lost.
    static void RecoverPendingGame();
    /// Pays and counts a pending game that was decided, left before it was completed, and restored no more.
    void CompleteDecidedGame();
    void OnEnabled() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnFetchActivated() { _menuSceneButtonsOrder.reset(); }

    void StartNewGame(LaunchedGameInfo game);
    void CheckInternalOptions(const std::string& name);
    void TryShowDailyBonus();
    void OnUserReceivedDailyBonus() { TryToEnablePushNotifications(); }
    void TryToEnablePushNotifications();
    void TryShowCCPANotice();
    Task<> UpdateUserDataOnFirestore(double interval);

    std::optional<std::vector<NV_MenuButtonEntry>> _menuSceneButtonsOrder;
    bool firstTimeOnMainState = true;
    bool firstTimeOnMainScene = true;
    int roundsStartedSinceGameStart = 0;
    /// The game whose end the end animation's event reports while its reward is yet to be credited.
    std::optional<int> gameAwaitingReward;
    Task<> scheduledFirestoreUpdate;
};

}  // namespace Norvik
