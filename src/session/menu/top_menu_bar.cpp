/*
 * Fits one shared top bar to the scene on show. A request to change scenes drops the Home action,
 * and the new scene then decides whether the bar and its controls are visible. Each time the bar
 * is shown, the side menu is rebuilt from the settings, the remote values and the game in
 * progress.
 */
#include "session/menu/top_menu_bar.h"

#include "analytics/attribution/appsflyer_invite_controller.h"
#include "foundation/display/safe_area.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/main_states.h"
#include "foundation/states/scene_controller.h"
#include "foundation/states/state_manager.h"
#include "monetization/store/gems_display.h"
#include "platform/host/device.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "session/menu/main_menu.h"
#include "session/norvik_adapter.h"
#include "session/remote_values.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/widgets/card_item.h"

namespace Norvik {

void TopMenuBar::OnStart() {
    SetupMenuButton();
    SceneController::OnSceneChangeRequest->Add(*this, &TopMenuBar::OnSceneChangeRequest);
}

void TopMenuBar::SetupMenuButton() {
    btnLeft->onClick.Replace(*this, &TopMenuBar::ShowMenu);
}

void TopMenuBar::OnSceneChangeRequest(GameScene) {
    // The action belongs to the scene being left, so it must not stay behind for the next one.
    OnHomeClickedListener = nullptr;
}

void TopMenuBar::OnSceneChanged(GameScene scene) {
    // Loading and consent scenes have no bar, and the tutorials have one without the menu button
    // and the gems. `Null` leaves the bar as it was.
    switch (scene) {
        case GameScene::Preloader:
        case GameScene::GDPR:
        case GameScene::LoadingScreen: return Present(false, false);
        case GameScene::Home:
        case GameScene::GamePlay:
        case GameScene::EndOfGameScreen: return Present(true, true);
        case GameScene::GameplayTutorial:
        case GameScene::GameplayAdvancedTutorial: return Present(true, false);
        case GameScene::Null: return;
    }
}

void TopMenuBar::Present(bool shown, bool withControls) {
    // The safe area's top edge is in pixels, while the bar is placed in canvas points. With a
    // height of 2400, a safe top of 2300 and a scale of 2, the notch is 100 pixels and the bar
    // moves down 50 points.
    const float notch = Screen::Height() - Screen::SafeArea().max.y;
    parent->SetAnchoredPosition({0, -notch / Common::GetParentCanvasScaleFactor(*parent)});
    parent->SetActive(shown);
    // The entries depend on the state and on remote values, so the list of an earlier scene may no
    // longer fit.
    if (shown) CreateMainMenuItems();
    gemsDisplay->SetActive(withControls);
    btnLeft->SetActive(withControls);
    safeAreaFill->SetActive(shown);
    // The filler has the bar as its target, so it is updated after the bar has been moved.
    safeAreaFill->UpdateView();
}

void TopMenuBar::ShowMenu() const {
    mainMenu->Show();
}

float TopMenuBar::GetHeightInPoints() const {
    return parent->Height();
}

float TopMenuBar::GetHeightInPixels() const {
    return GetHeightInPoints() * Common::GetParentCanvasScaleFactor(*parent);
}

void TopMenuBar::CreateMainMenuItems() {
    using Dialogs = DialogCanvasController;
    using enum NV_MainMenu_MenuButton_Type;
    // `launchedGame` alone does not tell whether a game is being played, hence the test of the
    // state as well.
    const bool playingOnline = StateManager::instance().IsIn<GameplayState>() &&
                               NorvikAdapter::instance().launchedGame.gameType == GameStartedType::Online;

    NV_MainMenu& menu = *mainMenu;
    menu.Reset();
    appLogoIcon->Set(NV_GameSettings::logoIconAddress());

    if (NorvikAdapter::HomeEnabled()) menu.AddMenuItem("Home", Guarded([this] { OnHomeClicked(); })).AddSeparator();
    menu.AddMenuItem("MoreGames", Dialogs::RequestMoreGamesDialog)
        .AddMenuItem("Customization", Dialogs::RequestCustomizationPrompt)
        .AddSeparator();
    // The game's options are left out during an online game, and also when the game defines none.
    if (!playingOnline && !NorvikAdapter::gameOptions().items.empty()) {
        menu.AddMenuItem(GameSettings, Dialogs::RequestGameSettingsPrompt);
    }
    if (!NV_GameSettings::gameRules().empty()) menu.AddMenuItem("Rules", Dialogs::RequestRulesDialog);
    menu.AddMenuItem(GeneralSettings, Dialogs::RequestSettingsPrompt)
        .AddMenuItem(Statistics, Dialogs::RequestStatisticsDialog);
    if (NorvikAdapter::GemEnabled()) {
        // The store's id is looked up at the tap and not when the menu is built, so it follows a
        // later remote value.
        menu.AddMenuItem("GemPacks",
                         [] { Dialogs::RequestGemStorePrompt(NorvikAdapter::MainPlayfabGemStore(), "", 0); });
    }
    menu.AddSeparator()
        .AddMenuItem("Share", [] { AppsFlyerInviteController::instance().Invite("top_menu"); })
        .AddMenuItem("CustomerHelp", [] { Dialogs::instance().SendContactUsEmail(); })
        .AddMenuItem("About", Dialogs::RequestAboutUsDialog);
}

void TopMenuBar::OnHomeClicked() {
    // The home scene has nowhere to go back to, so the tap just closes the menu. In other scenes
    // an unset listener makes the tap do nothing more.
    if (Scenes::ActiveName() == NameOf(GameScene::Home)) return mainMenu->Hide();
    // A copy, since leaving the scene clears the listener.
    if (const std::function<void()> goHome = OnHomeClickedListener) goHome();
}

void TopMenuBar::OnRestorePurchasesClicked() {
    NorvikAdapter::instance().RestorePurchases();
}

void TopMenuBar::OnTermsAndConditionsClicked() {
    Device::OpenUrl(RemoteText(RCNorvikInternal::RCNV_TC_URL));
}

void TopMenuBar::OnAchievementsClicked() {
    DialogCanvasController::RequestAchievementsDialog();
}

}  // namespace Norvik
