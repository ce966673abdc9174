#include "session/online/tutorial_prompt_modal.h"
#include "ui/views/views.h"

namespace Norvik {

View OnlineIntroView(NV_OnlineMultiplayerTutorialPromptModal& intro) {
    View play = PrimaryButton("FindOpponent", "NV_OnlineMultiplayer_TutorialModal_ButtonMatchmaking")
                    .Bind(intro.btnPlay)
                    .Children(GemPrice(intro.GemPriceText).Name("Price").Bind(intro.GemPriceObject),
                              Icon("lock", 20, Palette::Card).Name("Lock").Hidden().Bind(intro.lockImage));
    return Sheet(intro,
                 {.screen = ScreenType::MULTIPLAYER_TUTORIAL,
                  .title = "NV_OnlineMultiplayer_TutorialModal_Title",
                  .type = SheetType::SMALL,
                  .padding = {0, Space::Gutter},
                  .gap = Space::S,
                  .maxWidth = 440},
                 Art("nv_illustrations", "OnlineIntro").Height(148), Gap(0),
                 Localized(Type::Heading.Centered()).Name("Fee").Bind(intro.Subtitle), Message().Bind(intro.Text),
                 Actions(std::move(play)))
        .Name("OnlineIntro");
}

}  // namespace Norvik
