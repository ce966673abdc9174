#include "ui/dialogs/continue_game_prompt.h"

#include "foundation/settings/game_settings.h"
#include "ui/views/views.h"

namespace Norvik::inline UI {
namespace {

Views ChoiceButtons(ContinueGameChoice& choice) {
    return WindowParts::Of(SecondaryButton("NewGame", "NV_ContinueGame_NewGame").Flex().Bind(choice.btnNewGame),
                           PrimaryButton("ContinueGame", "NV_Generic_Button_Continue").Flex().Bind(choice.btnContinue))
        .content;
}

}  // namespace

void ContinueGameChoice::Ask(DialogWindowBase& window, const MainMenuGameButton& gameButton, Callback callback,
                             bool canContinue) {
    dialog = window;
    OnRequestToContinueGameResult = std::move(callback);
    associatedGameButton = gameButton;
    answered = false;

    btnContinue->SetActive(canContinue);
    btnContinue->onClick.Replace(window, [this] { Answer(true); });
    btnNewGame->GetObject().Get<ButtonLook>()->SetStyle(canContinue ? ButtonStyle::Secondary : ButtonStyle::Primary);
    btnNewGame->onClick.Replace(window, [this] { Answer(false); });
    window.SetTitle(gameButton.textkey);
    window.Show();
}

void ContinueGameChoice::Answer(bool shouldContinue) {
    if (!dialog || !dialog->IsOpen() || std::exchange(answered, true)) return;
    if (OnRequestToContinueGameResult) {
        RunIsolated([&] { OnRequestToContinueGameResult(shouldContinue, associatedGameButton); });
    }
    if (dialog) dialog->Hide();
}

void NV_ContinueGamePromptPopup::Prompt(const MainMenuGameButton& gameButton, ContinueGameChoice::Callback callback,
                                        bool canContinue, bool displayRules) {
    popup->img->Set(gameButton.gameModeIcon);
    popup->ShowImage(!gameButton.gameModeIcon.IsEmpty());
    rulesText->Set(gameButton.rulesKey);
    rulesText->SetActive(displayRules);
    promptText->SetActive(!displayRules);
    choice.Ask(*popup, gameButton, std::move(callback), canContinue);
}

void NV_ContinueGamePromptModal::Prompt(const MainMenuGameButton& gameButton, ContinueGameChoice::Callback callback,
                                        bool canContinue, bool /*displayRules*/) {
    modeIcon->Set(gameButton.gameModeIcon);
    modeIcon->SetActive(!gameButton.gameModeIcon.IsEmpty());
    rulesText->Set(gameButton.rulesKey);
    choice.Ask(*this, gameButton, std::move(callback), canContinue);
}

View ContinueGamePopupView(NV_ContinueGamePromptPopup& prompt) {
    return Popup(prompt.popup, {.screen = ScreenType::CONTINUE_GAME},
                 Message().Name("RulesText").Bind(prompt.rulesText),
                 Message("NV_ContinueGame_Prompt").Bind(prompt.promptText), Actions(ChoiceButtons(prompt.choice)));
}

View ContinueGameModalView(NV_ContinueGamePromptModal& prompt) {
    constexpr float AdHeight = 250;
    // The picture lies where the ad goes, even a tablet's smaller one, so that the sheet has no hole without an ad.
    View standIn = Column({.height = AdHeight, .align = Align::Center}, Gap(Space::XXL),
                          Art(NV_GameSettings::logoAddress()).Size(210, 120));
    prompt.mrecYPosition = static_cast<int>(NV_BottomSheetMrec::Height - Space::Gutter - AdHeight);
    // The sheet is as tall as the ad's place needs, so the mode's picture and rules stand in the middle of the room.
    View rules = Row({.gap = Space::L, .align = Align::Center}, Art().Size(72).Bind(prompt.modeIcon),
                     Localized(Type::Body.In(Palette::InkMuted)).Name("RulesText").Flex().Bind(prompt.rulesText));
    return Sheet(prompt, {.screen = ScreenType::CONTINUE_GAME, .scrolls = false, .gap = Space::L},
                 VerticalScroll(Column({.justify = Justify::Center}, std::move(rules))).Flex(),
                 Row({.gap = Space::M}, ChoiceButtons(prompt.choice)), std::move(standIn))
        .Layer(Layers::SheetsWithAds);
}

}  // namespace Norvik::inline UI
