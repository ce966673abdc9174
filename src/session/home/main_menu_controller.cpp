#include "session/home/main_menu_controller.h"

#include "analytics/attribution/appsflyer_invite_controller.h"
#include "foundation/logging/debug.h"
#include "foundation/settings/game_settings.h"
#include "monetization/ads/ad_slots_view.h"
#include "platform/core/rounding.h"
#include "platform/scene/tween.h"
#include "session/norvik_adapter.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

template <class E>
E MemberNamed(const std::string& alias) {
    const std::optional<E> member = ParseEnum<E>(Trim(alias));
    if (!member) throw std::invalid_argument(Format("'{0}' names no home button", alias));
    return *member;
}

const MainMenuGameButton& GameButtonAt(const std::string& alias) {
    const auto& modes = NV_GameSettings::gameButtons();
    const int index = ParseInt(alias).value_or(-1);
    if (index < 0 || index >= std::ssize(modes)) throw std::invalid_argument(Format("'{0}' is no game mode", alias));
    return modes[static_cast<std::size_t>(index)];
}

const ButtonAppearance& AppearanceOf(NV_MainMenu_PromoButton_Type type) {
    using enum NV_MainMenu_PromoButton_Type;
    if (type == MoreGames) return NV_GameSettings::moreGamesAppearance();
    return type == Customize ? NV_GameSettings::customizeAppearance() : NV_GameSettings::inviteFriendsAppearance();
}

void Launch(const MainMenuGameButton& entry) {
    NorvikAdapter& norvik = NorvikAdapter::instance();
    if (entry.isContinue) {
        norvik.ContinueFirstGameModeInProgress();
    } else if (NorvikAdapter::IsSingleModeGame()) {
        norvik.StartNewGameWithModeFromButton(entry);
    } else {
        norvik.StartOrContinueModeFromButton(entry, true);
    }
}

void Open(NV_MainMenu_MenuButton_Type link) {
    using enum NV_MainMenu_MenuButton_Type;
    switch (link) {
        case Statistics: return DialogCanvasController::RequestStatisticsDialog();
        case Achievements: return DialogCanvasController::RequestAchievementsDialog();
        case GeneralSettings: return DialogCanvasController::RequestSettingsPrompt();
        case GameSettings: return DialogCanvasController::RequestGameSettingsPrompt();
        case Leaderboards: return DialogCanvasController::RequestLeaderboardPrompt();
        case Challenges: return Debug::NYI("NV_MainMenu_MenuButton_Type.Challenges");
    }
}

void Open(NV_MainMenu_PromoButton_Type promotion) {
    using enum NV_MainMenu_PromoButton_Type;
    switch (promotion) {
        case MoreGames: return DialogCanvasController::RequestMoreGamesDialog();
        case Customize: return DialogCanvasController::RequestCustomizationPrompt();
        case InviteFriends: AppsFlyerInviteController::instance().Invite("promo_button"); return;
    }
}

void FixHeight(LayoutElement& element, float height) {
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
}

}  // namespace

HomeSpacing HomeSpacing::For(float areaHeight, int buttonCount) {
    const auto count = static_cast<float>(buttonCount);
    const float logoHeight = std::trunc(areaHeight * 0.25F);
    const float spare = areaHeight - logoHeight - count * ModeButtonHeight;
    const auto share = static_cast<float>(RoundToInt(spare / (count + 3)));
    const float gap = std::max(share, Least);
    const float padding = share < Least ? Least : 2 * share;
    return {logoHeight, gap, padding, spare + gap / 2 >= 2 * padding + gap * (count - 1)};
}

void MainMenuController::OnCreated() {
    imgBackground->Set(NV_GameSettings::backgroundAddress());
    imgGameLogo->Set(NV_GameSettings::logoAddress());
    contentParent->SetAlpha(0);
    scrollView->SetScrollable(false);
}

void MainMenuController::OnStart() {
    CreateButtons();
    FitSpacing();
    FadeIn();
}

Task<> MainMenuController::FadeIn() {
    co_await NextFrame();
    Tween::Alpha(contentParent, 1, 0.2F);
}

void MainMenuController::CreateButtons() {
    for (const NV_MenuButtonEntry& entry : NorvikAdapter::instance().menuSceneButtonsOrder()) {
        try {
            if (const Ref<NV_MenuButton> button = CreateButton(entry)) buttonsList.push_back(button);
        } catch (const std::exception& error) {
            Debug::LogException(error, ExceptionSource::NV);
        }
    }
}

Ref<NV_MenuButton> MainMenuController::CreateButton(const NV_MenuButtonEntry& entry) const {
    using enum NV_MainMenu_ButtonType;
    switch (entry.buttonType) {
        case GameButton: return CreateGameButton(entry);
        case PromoButton: return CreatePromoButton(MemberNamed<NV_MainMenu_PromoButton_Type>(entry.alias));
        case MenuButton: return CreateLinkButton(MemberNamed<NV_MainMenu_MenuButton_Type>(entry.alias));
    }
    return {};
}

Ref<NV_MenuButton> MainMenuController::CreateGameButton(const NV_MenuButtonEntry& entry) const {
    const MainMenuGameButton& mode = GameButtonAt(entry.alias);
    if (mode.isContinue && !NorvikAdapter::IsSingleModeGame()) return {};

    const Ref<NV_GameMenuButton> button = Spawn(buttonsParentV2->GetObject(), GameMenuButtonView, mode);
    button->Init(mode, OnButtonClicked, entry.optionalParameters, 0);
    if (mode.isContinue) button->btn->SetInteractable(NorvikAdapter::GetFirstGameModeInProgress() >= 0);
    return button;
}

Ref<NV_MenuButton> MainMenuController::CreatePromoButton(NV_MainMenu_PromoButton_Type type) const {
    const Ref<NV_PromoButton> button = Spawn(secondaryButtonsParentV2, PromoButtonView, type);
    button->Init(type, AppearanceOf(type), "NV_HomeScreen_PromoButton_" + NameOf(type) + "_V2", OnButtonClicked);
    return button;
}

Ref<NV_MenuButton> MainMenuController::CreateLinkButton(NV_MainMenu_MenuButton_Type type) const {
    const bool isStatistics = type == NV_MainMenu_MenuButton_Type::Statistics;
    const Ref<NV_MenuLinkButton> button = Spawn(secondaryButtonsParentV2, MenuLinkButtonView, type);
    button->Init(type, isStatistics ? NV_GameSettings::statisticsAppearance() : ButtonAppearance{},
                 "NV_HomeScreen_MenuLinkButton_" + NameOf(type) + "_V2", OnButtonClicked);
    return button;
}

void MainMenuController::OnButtonClicked(NV_MenuButton& button) {
    if (const auto* game = dynamic_cast<NV_GameMenuButton*>(&button)) return Launch(*game->mainMenuButtonRef);
    if (const auto* link = dynamic_cast<NV_MenuLinkButton*>(&button)) return Open(link->buttonLinkType);
    Open(dynamic_cast<NV_PromoButton&>(button).buttonPromoType);
}

Task<> MainMenuController::FitSpacing() {
    constexpr float SecondaryRowHeight = 112;

    co_await EndOfFrame();
    const HomeSpacing spacing =
        HomeSpacing::For(scrollView->GetObject().Height(), buttonsParentV2->GetObject().ChildCount());
    buttonsParentV2->SetGap(spacing.gap);
    if (spacing.fits) {
        FixHeight(*logoRootObject, spacing.logoHeight);
        buttonsParentV2->SetPadding({spacing.padding, 0});
        co_return;
    }

    secondaryButtonsRootObject->SetFlex(0);
    FixHeight(*secondaryButtonsRootObject, SecondaryRowHeight);
    secondaryButtonsRootObject->GetObject().SetParent(&scrollView->Content(), Keep::LocalPlace);
    FixHeight(*logoRootObject, std::trunc(contentParent->GetObject().Height() * 0.2F));
    buttonsParentV2->SetPadding(0);
    co_await EndOfFrame();
    scrollView->SetScrollable(scrollView->Range() > HomeSpacing::Least);
}

void BuildHomeScene() {
    Spawn(Template(HomeView));
    SpawnAdSlots();
}

}  // namespace Norvik
