#include <gmock/gmock.h>

#include "foundation/settings/game_settings.h"
#include "platform/host/device.h"
#include "support/ui_test.h"
#include "ui/dialogs/confirmation_prompt.h"
#include "ui/dialogs/continue_game_prompt.h"
#include "ui/dialogs/first_game_popup.h"
#include "ui/loading/loading_prompt_controller.h"

namespace Norvik {
namespace {

using enum ConfirmationOption;
using testing::ElementsAre;

class DialogsTest : public UiTest {
protected:
    Ref<NV_ConfirmationPopup> Ask(ConfirmationOption options) {
        const Ref popup = DialogCanvasController::RequestConfirmationPrompt(std::string("Title"), std::string("Sure?"),
                                                                            options, "TEST")
                              .SetCloseButton(true)
                              .SetCallback([this](ConfirmationOption answer) { answers.push_back(answer); });
        popup->Closed.Add(*this, [this] { ++closings; });
        Wait(0.3);
        return popup;
    }

    std::vector<ConfirmationOption> answers;
    int closings = 0;
};

TEST_F(DialogsTest, AQuestionIsAnsweredOnceHoweverItEnds) {
    const std::tuple<std::function<void()>, ConfirmationOption, int> endings[] = {
        {[&] { Tap("btnNo"); }, No, 0},
        {[&] { Tap("Close"); }, Cancel, 1},
        {[&] { TapNow({5, 5}); }, Cancel, 0},
        {[&] { Wait(2.05); }, Cancel, 1},
    };
    for (const auto& [end, answer, raisesClosed] : endings) {
        answers.clear();
        closings = 0;
        const auto popup = Ask(No | Yes);
        EXPECT_EQ(popup->buttons.at(0)->GetObject().Name(), "btnYes");
        popup->SetAutoCloseWithCallback(2);
        end();
        popup->buttons[0]->onClick.Raise();
        popup->OnCloseClicked();
        popup->OnBlockerClicked();
        Wait(3);
        EXPECT_THAT(answers, ElementsAre(answer));
        EXPECT_EQ(closings, raisesClosed);
        EXPECT_FALSE(popup);
    }
}

TEST_F(DialogsTest, ARefreshedPopupKeepsItsHeightAndAsksAnew) {
    const auto popup = Ask(None);
    popup->SetImage({"nv_illustrations", "Error"});
    Wait(0.05);
    EXPECT_EQ(popup->panel->Height(), 400);

    for (int i = 0; i < 3; ++i) popup->Refresh("Again", "Sure?", Retry);
    Wait(0.05);
    EXPECT_EQ(popup->panel->Height(), 200);

    popup->SetCallback([&](ConfirmationOption) {
        popup->Prompt("Last", "Sure?", OK).SetCallback([&](ConfirmationOption answer) { answers.push_back(answer); });
    });
    Tap("btnRetry");
    Tap("btnOK");
    EXPECT_THAT(answers, ElementsAre(OK));
}

TEST_F(DialogsTest, ALongMessageScrollsAndLeavesItsButtonsOnScreen) {
    Open(DeviceKind::Tablet);
    const auto popup = Ask(OK);
    popup->SetMessage(std::string(60, '\n') + "End");
    Tap("btnOK");
    EXPECT_LT(popup->panel->Height(), popup->heightInPoints());
    EXPECT_THAT(answers, ElementsAre(OK));
}

TEST_F(DialogsTest, TheOlderPromptAnswersOnceBeforeItHides) {
    const auto prompt = Spawn(Dialogs().confirmationParent, ConfirmationPromptView);
    prompt->Prompt("Title", "Text", std::nullopt, Yes | No, [&](ConfirmationOption answer) {
        EXPECT_TRUE(prompt->IsOpen());
        answers.push_back(answer);
        prompt->OnCloseClicked();
    });
    Tap("btnNo");
    Wait(0.3);
    EXPECT_THAT(answers, ElementsAre(No));
    EXPECT_FALSE(prompt);
}

TEST_F(DialogsTest, TheContinuePromptTakesOneChoice) {
    std::vector<bool> choices;
    const auto prompt = Spawn(Dialogs().confirmationParent, ContinueGamePopupView);
    prompt->Prompt(
        {},
        [&](bool shouldContinue, const MainMenuGameButton&) {
            choices.push_back(shouldContinue);
            prompt->OnUserClicked(false);
        },
        true, false);
    Wait(0.3);
    Tap("ContinueGame");
    prompt->OnUserClicked(false);
    EXPECT_THAT(choices, ElementsAre(true));
}

TEST_F(DialogsTest, ARuleCardOpensToItsLongTextAndPushesTheNextOneDown) {
    DialogCanvasController::RequestRulesDialog();
    Wait(0.5);
    Object& card = *Find("Card");
    const Object& next = card.Parent()->Child(1);
    const float closedHeight = card.Height();

    driver.Tap(card);
    Wait(0.1);
    EXPECT_GT(card.Height(), closedHeight + 50);
    EXPECT_LT(next.WorldRect().max.y, card.WorldRect().min.y);
    driver.Tap(card);
    Wait(0.1);
    EXPECT_EQ(card.Height(), closedHeight);
}

TEST_F(DialogsTest, TheFirstGamePopupSpreadsItsButtonsEvenly) {
    const std::pair<std::size_t, std::vector<int>> cases[] = {{1, {1}}, {4, {2, 2}}, {5, {3, 2}}, {7, {3, 3, 1}}};
    for (const auto& [modes, expected] : cases) {
        const auto welcome = Spawn(Dialogs().confirmationParent, FirstGamePopupView);
        welcome->Prompt(std::vector<MainMenuGameButton>(modes));
        std::vector<int> rows;
        for (const auto& row : welcome->layoutsParent->Children()) rows.push_back(row->ChildCount());
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(DialogsTest, TheFirstGamePopupTakesOneChoice) {
    const auto welcome = Spawn(Dialogs().confirmationParent, FirstGamePopupView);
    const auto& modes = NV_GameSettings::gameButtons();
    welcome->Prompt({*std::ranges::find(modes, GameStartedType::Online, &MainMenuGameButton::gameType)});
    Wait(0.3);
    for (int click = 0; click < 2; ++click) welcome->popup->buttons.at(0)->onClick.Raise();
    EXPECT_EQ(Dialogs().onlineModalParent->ChildCount(), 1);
}

TEST_F(DialogsTest, TheFirstAnswerClosesTheSpinnerAndAnUnansweredCallTimesOut) {
    const auto spinner = Dialogs().playfabLoadingPrompt;
    DialogCanvasController::RequestPlayfabLoadingPrompt(PlayFabAPIMethods::Generic, false);
    DialogCanvasController::RequestPlayfabLoadingPrompt(PlayFabAPIMethods::GenericLogin, true);
    EXPECT_TRUE(spinner->backImage->IsActive());

    PF_Bridge::RaiseCallbackSuccess("", PlayFabAPIMethods::Generic, MessageDisplayStyle::none);
    EXPECT_FALSE(spinner->IsRunning());
    Wait(9.9);
    EXPECT_EQ(TimesLogged("Timed out"), 0);
    Wait(5);
    EXPECT_EQ(TimesLogged("CALLBACK ERROR: GenericLogin: API Call: GenericLogin Timed out after 10 seconds."), 1);
}

TEST_F(DialogsTest, TheDevicesLanguageIsOfferedOnlyIfItIsNewAndShipped) {
    const auto offer = [](const char* locale) {
        Device::SetLocale(Locale::Parse(locale));
        NV_LocalizationController::instance().TryPromptToAddUsersLanguage();
        return !NV_AbstractShowable::activeWindows->empty();
    };
    UserData::userLocalization().SetSelectedLanguageIsoCode("en");
    EXPECT_FALSE(offer("en-GB"));
    EXPECT_FALSE(offer("ko-KR"));

    for (const auto& [button, language] : {std::pair{"btnCancel", "en"}, {"btnAccept", "fr"}}) {
        ASSERT_TRUE(offer("fr-FR"));
        EXPECT_THAT(Find("Message")->Get<Text>()->GetText(), testing::HasSubstr("French"));
        Tap(button);
        Wait(0.5);
        EXPECT_EQ(NV_LocalizationController::selectedLanguageIsoCode(), language);
    }
}

}  // namespace
}  // namespace Norvik
