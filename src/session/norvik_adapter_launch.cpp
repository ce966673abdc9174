#include <algorithm>

#include "analytics/conditions/condition_controller.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/main_states.h"
#include "foundation/states/state_manager.h"
#include "monetization/ads/ad_controller.h"
#include "session/norvik_adapter.h"
#include "session/online/online_multiplayer_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

int ModeCount() {
    return static_cast<int>(NV_GameSettings::gameButtons().size());
}

const MainMenuGameButton& ModeAt(int index) {
    return NV_GameSettings::gameButtons().at(static_cast<std::size_t>(index));
}

/// Dialogs keep copies of the entries, and a copy stands for its original. -1 for a stranger.
int IndexOf(const MainMenuGameButton& button) {
    const auto& modes = NV_GameSettings::gameButtons();
    auto found = std::ranges::find_if(modes, [&](const MainMenuGameButton& mode) { return &mode == &button; });
    if (found == modes.end()) found = std::ranges::find(modes, button);
    return found == modes.end() ? -1 : static_cast<int>(found - modes.begin());
}

std::vector<MainMenuGameButton> PlayableModes() {
    std::vector<MainMenuGameButton> modes = NV_GameSettings::gameButtons();
    std::erase_if(modes, std::mem_fn(&MainMenuGameButton::isContinue));
    return modes;
}

void EnterGameplay() {
    StateManager::instance().SetState<GameplayState>(true);
}

}  // namespace

int NorvikAdapter::GetFirstGameModeInProgress() {
    for (int index = 0; index < ModeCount(); ++index) {
        const MainMenuGameButton& mode = ModeAt(index);
        if (!mode.isContinue && mode.gameType != GameStartedType::Online && GameModeHasPendingState(index))
            return index;
    }
    return -1;
}

bool NorvikAdapter::ContinueFirstGameModeInProgress() {
    const int index = GetFirstGameModeInProgress();
    if (index >= 0) ContinueGame(index);
    return index >= 0;
}

void NorvikAdapter::ContinueGame(int modeIndex) {
    const MainMenuGameButton& mode = ModeAt(modeIndex);
    launchedGame = {true, mode.gameType, modeIndex, mode.optionalParameters};
    StartGameScene(true, InterstitialPlacement::I3);
    NV_ConditionController::TriggerConditions(TriggerLocation::GAME_CONTINUE);
}

void NorvikAdapter::StartNewGameWithMode(GameStartedType type, int modeIndex, std::string parameters) {
    if (type == GameStartedType::Online)
        return DialogCanvasController::RequestMultiplayerTutorialPrompt(ModeAt(modeIndex));
    StartNewGame({false, type, modeIndex, std::move(parameters)});
}

void NorvikAdapter::StartPaidOnlineGame(const MainMenuGameButton& button) {
    StartNewGame({false, button.gameType, IndexOf(button), button.optionalParameters});
}

/// An online game that is under way ends first, while the launch is still its own.
void NorvikAdapter::StartNewGame(LaunchedGameInfo game) {
    NV_OnlineMultiplayerController::instance().EndRunningGame();
    launchedGame = std::move(game);
    ClearGameState();
    StartGameScene(true, InterstitialPlacement::I2);
    NV_ConditionController::TriggerConditions(TriggerLocation::GAME_START);
}

void NorvikAdapter::StartNewGameWithModeFromButton(const MainMenuGameButton& button) {
    StartNewGameWithMode(button.gameType, IndexOf(button), button.optionalParameters);
}

void NorvikAdapter::StartNewGameWithCurrentMode() {
    StartNewGameWithMode(launchedGame.gameType, launchedGame.gameModeIndex, launchedGame.optionalParameters);
}

void NorvikAdapter::StartOrContinueGameMode(GameStartedType type, int modeIndex, const std::string&,
                                            bool promptToContinue) {
    const MainMenuGameButton& mode = ModeAt(modeIndex);
    if (type == GameStartedType::Online) return DialogCanvasController::RequestMultiplayerTutorialPrompt(mode);

    const bool pending = GameModeHasPendingState(modeIndex);
    if (!promptToContinue || IsSingleModeGame()) return OnRequestToContinueGameResult(pending, mode);
    const auto onAnswer = [this](bool shouldContinue, const MainMenuGameButton& button) {
        OnRequestToContinueGameResult(shouldContinue, button);
    };
    DialogCanvasController::RequestContinueGamePrompt(mode, Guarded(onAnswer), pending, true);
}

void NorvikAdapter::StartOrContinueModeFromButton(const MainMenuGameButton& button, bool promptToContinue) {
    StartOrContinueGameMode(button.gameType, IndexOf(button), button.optionalParameters, promptToContinue);
}

void NorvikAdapter::StartOrContinueCurrentMode() {
    StartOrContinueGameMode(launchedGame.gameType, launchedGame.gameModeIndex, launchedGame.optionalParameters, true);
}

void NorvikAdapter::OnRequestToContinueGameResult(bool shouldContinue, const MainMenuGameButton& button) {
    const int index = IndexOf(button);
    if (shouldContinue) return ContinueGame(index);
    if (GameModeHasPendingState(index)) OnGameAborted(NameOf(button.gameType), -1, -1);
    StartNewGameWithModeFromButton(button);
}

void NorvikAdapter::ForceContinueOrStartDefaultGameMode() {
    StartOrContinueModeFromButton(PlayableModes().at(0), false);
}

void NorvikAdapter::ForceStartNewGameDefaultGameMode() {
    StartNewGameWithModeFromButton(PlayableModes().at(0));
}

Task<> NorvikAdapter::AutoLaunchGameMode() {
    co_await NextFrame();
    DialogCanvasController::RequestFirstGameDialog(PlayableModes());
}

void NorvikAdapter::StartGameScene(bool tryShowInterstitial, InterstitialPlacement placement) {
    if (!tryShowInterstitial) return EnterGameplay();
    NV_AdController::instance().RequestInterstitial(placement, EnterGameplay);
}

}  // namespace Norvik
