// Opens every container and dialog on both devices and in two languages. With UI_SHOTS naming a folder, it also saves
// their pictures there.

#include <cstdlib>

#include <gmock/gmock.h>

#include "drive/inspection.h"
#include "platform/scene/screen.h"
#include "support/ui_test.h"
#include "ui/dialogs/confirmation_prompt.h"
#include "ui/dialogs/continue_game_prompt.h"
#include "ui/loading/loading_indicator.h"

namespace Norvik {
namespace {

constexpr auto Caption = "NV_MainMenu_GameSettings";
constexpr auto Sentence = "GM_Rules_Knock_Short";

View OfferView(const char* picture, const char* price) {
    Ref<LocalizedButton> buy;
    View card = ListCard(Tile(Art("norvik", picture)),
                         TitleAndNote(Localized(Type::Heading, "GM_Rules_Gin_Title"), Label(Type::Note, "+100")),
                         PillButton("Buy").Bind(buy));
    buy->txt->ForceText(price);
    return card;
}

View ControlsView(NV_ModalWindowBottomSheet& sheet) {
    const auto label = [](const char* key) { return Localized(Type::Body, key); };
    return Sheet(
        sheet, {.screen = "CONTROLS", .title = Caption, .type = SheetType::FULLSCREEN},
        Pinned(Row({}, TabChip("A", "NV_MainMenu_Rules", true), TabChip("B", "NV_MainMenu_Statistics"))),
        OnCard(Column({}, ListRow(label(Caption).Flex(), Switch("On", true), Switch("Off")), Divider(),
                      ListRow(label("GM_Rules_Goal_Title").Flex(), DropdownField("Level").Width(150)), Divider(),
                      ListRow(SliderField("Score").Flex(), Badge(Label(Type::Badge, "−30%")), Spinner(24)))),
        OfferView("Store_GemsSmall", "$0.99"),
        Exclusive(Column({}, Radio("R0", label(Caption), true), Radio("R1", label(Caption)))),
        Checkbox("Agree", label(Sentence), true), TextField("Note", {.placeholderKey = Caption, .lines = 2}),
        Actions(SecondaryButton("Later", "NV_Generic_Button_Later"),
                PrimaryButton("Go", "NV_Generic_Button_SetupNow")));
}

View ScoresView(NV_SlidingWindow& window) {
    return SlidingPanel(window, {.screen = ScreenType::END_GAME, .title = "GM_Rules_Scoring_Title"}, Message(Sentence),
                        Actions(PrimaryButton("Next", "NV_Generic_Button_Continue")));
}

View TabsView(OverlayTabbedSheetTemplate& sheet) {
    const auto tab = [](const char* key) {
        return Column({.padding = Space::XL}, Message(Sentence)).With<OverlayTab>([=](auto& it) { it.titleKey = key; });
    };
    return TabbedSheet(sheet, "TABS", Caption, tab("NV_MainMenu_Rules"), tab("NV_MainMenu_Statistics"));
}

View FeltView() {
    Ref<Text> price;
    Ref<Image> progress;
    const auto disable = [](Button& button) { button.SetInteractable(false); };
    View view =
        Column({.gap = Space::L, .width = 320},
               PrimaryButton("Play", "NV_Generic_Button_Play", {.icon = "person", .size = ButtonSize::Large}),
               StyledButton(ButtonStyle::Paper, "Online", Caption, {.icon = "public", .size = ButtonSize::Large}),
               Row({.gap = Space::M}, GoldButton("Knock", "GM_Rules_Knock_Title").Flex(),
                   GoldButton("Off", "GM_Rules_Knock_Title").Flex().With<Button>(disable)),
               Row({.justify = Justify::SpaceBetween},
                   RoundButton("Undo", "undo").Children(GemPrice(price).At(Anchor::TopRight, {16, 6}).Add<Overhang>()),
                   Well(Localized(Type::Caption.In(Palette::OnFelt), "GM_Rules_Deadwood_Title"),
                        Label(Type::Figure.In(Palette::OnFelt), "18")),
                   Template(LoadingIndicatorView)),
               ProgressTrack(progress, Palette::Gold, Palette::Well));
    price->SetText(1);
    progress->SetFillAmount(0.6F);
    return view;
}

class GalleryTest : public UiTest, public testing::WithParamInterface<std::tuple<DeviceKind, const char*>> {
protected:
    void SetUp() override { Open(std::get<0>(GetParam()), std::get<1>(GetParam())); }

    void Check(const std::string& name, double settle = 0.5) {
        Wait(settle);
        EXPECT_EQ(FlawsOnScreen(), std::vector<std::string>()) << name;
        for (const auto& window : *NV_AbstractShowable::activeWindows) {
            const Rect panel = window->GetObject().Find("Panel")->WorldRect();
            EXPECT_EQ(panel.Intersection(Screen::Bounds().Grown(1)), panel) << name;
        }
        if (const char* folder = std::getenv("UI_SHOTS")) {
            const auto [device, language] = GetParam();
            driver.Shot(Format("{0}/{1}_{2}_{3}.png", folder, device == DeviceKind::Phone ? "phone" : "tablet",
                               language, name));
        }
    }

    void CheckAndClose(const std::string& name) {
        Check(name);
        for (const auto& window : std::vector(*NV_AbstractShowable::activeWindows)) window->Hide();
    }
};

TEST_P(GalleryTest, NothingIsClipped) {
    using Requests = DialogCanvasController;
    const MainMenuGameButton mode{.gameModeIcon = {"norvik", "Mode_Robot"},
                                  .textkey = "GM_Rules_Gin_Title",
                                  .rulesKey = "GM_Rules_Goal_Short",
                                  .textkeyMini = "NV_Generic_Button_Play"};

    Requests::RequestRulesDialog();
    Wait(0.5);
    driver.Tap(*Find("Card"));
    CheckAndClose("rules");
    Requests::RequestAboutUsDialog();
    Check("about");
    Tap("WithdrawConsent");
    CheckAndClose("withdraw");
    Requests::RequestNYIPopup("Solitaire");
    CheckAndClose("soon");
    Requests::RequestFirstGameDialog({mode, mode});
    CheckAndClose("first");
    Requests::RequestContinueGamePrompt(mode, {}, true, false);
    CheckAndClose("continue");
    Spawn(Dialogs().confirmationParent, ContinueGameModalView)->Prompt(mode, {}, true, true);
    CheckAndClose("mrec");
    Spawn(Dialogs().confirmationParent, ConfirmationPromptView)
        ->Prompt(Caption, Sentence, ABAddress("nv_illustrations", "Error"),
                 ConfirmationOption::Retry | ConfirmationOption::Later, {});
    CheckAndClose("prompt");

    Spawn(Dialogs().gameSettingsParent, ControlsView)->Show();
    Find("Level")->Get<Dropdown>()->SetOptions({"50", "100", "150"});
    Find("Level")->Get<Dropdown>()->SetValue(1);
    Check("controls");
    Tap("Level");
    CheckAndClose("dropdown");
    Spawn(page, TabsView)->ShowAllTabs();
    CheckAndClose("tabs");
    Spawn(page, ScoresView)->Show();
    CheckAndClose("sliding");

    Spawn(page, FeltView());
    Wait(0.5);
    Pointer::Press(Find("Play")->WorldRect().PointAt({0.1, 0.5}));
    Check("felt", 0.1);
}

/// A label and a button in a card, each placed so far to the right that it runs out of the card.
View StrayingCard(bool onPurpose) {
    const auto mark = [&](View view) { return onPurpose ? std::move(view).Add<Overhang>() : std::move(view); };
    return Group(mark(Label(Type::Body, "Straying").Name("Stray").At(Anchor::Right, {30, 0})),
                 mark(PillButton("Out").Size(80, 44).At(Anchor::BottomRight, {40, 0})))
        .Size(240, 120)
        .Background(Palette::Card, Radius::L);
}

class OverhangTest : public UiTest {};

TEST_F(OverhangTest, AChildThatRunsOutOfItsBoxIsAFlawUnlessItIsMarked) {
    Object& card = Spawn(page, StrayingCard(false));
    Wait(0.2);
    const std::vector<std::string> flaws = FlawsOnScreen();
    ASSERT_EQ(flaws.size(), 2U) << testing::PrintToString(flaws);
    EXPECT_THAT(flaws[0], testing::StartsWith("Stray: it runs "));
    EXPECT_THAT(flaws[1], testing::StartsWith("Out: it runs 40 points out of "));

    card.Destroy();
    Spawn(page, StrayingCard(true));
    Wait(0.2);
    EXPECT_EQ(FlawsOnScreen(), std::vector<std::string>());
}

TEST_F(OverhangTest, WhatAListScrollsOutOfSightIsNoFlaw) {
    Spawn(page,
          Group(VerticalScroll(Column({.gap = Space::S},
                                      Repeat(12, [](int i) { return Label(Type::Body, Concat("Row", i)).Height(48); })))
                    .Fill(Space::M))
              .Size(240, 200)
              .Background(Palette::Card, Radius::L));
    Wait(0.2);
    EXPECT_EQ(FlawsOnScreen(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest,
                         testing::Combine(testing::Values(DeviceKind::Phone, DeviceKind::Tablet),
                                          testing::Values("en", "de")));

}  // namespace
}  // namespace Norvik
