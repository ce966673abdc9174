#pragma once

#include <functional>

#include "platform/widgets/view.h"
#include "session/home/home_entries.h"
#include "ui/windows/modal_window_bottom_sheet.h"
#include "ui/windows/modal_window_popup.h"

namespace Norvik::inline UI {

class ImageAB;
class LocalizedButton;

/// The question that both forms of the prompt ask: go on with the saved game, or start a new one?
class ContinueGameChoice {
public:
    using Callback = std::function<void(bool shouldContinue, const MainMenuGameButton&)>;

    /// Titles and shows `window`.
    void Ask(DialogWindowBase& window, const MainMenuGameButton& gameButton, Callback callback, bool canContinue);
    /// Calls back and hides the window, once for each question.
    void Answer(bool shouldContinue);

    Ref<LocalizedButton> btnContinue;
    Ref<LocalizedButton> btnNewGame;

private:
    Ref<DialogWindowBase> dialog;
    Callback OnRequestToContinueGameResult;
    MainMenuGameButton associatedGameButton;
    bool answered = false;
};

class NV_ContinueGamePromptPopup final : public Component {
public:
    /// The mode's rules take the place of the question if `displayRules`.
    void Prompt(const MainMenuGameButton& gameButton, ContinueGameChoice::Callback callback, bool canContinue,
                bool displayRules);
    void OnUserClicked(bool shouldContinue) { choice.Answer(shouldContinue); }

    Ref<NV_ModalWindowPopup> popup;
    Ref<LocalizedText> rulesText;
    Ref<LocalizedText> promptText;
    ContinueGameChoice choice;
};

/// The form with an ad. It always shows the rules.
class NV_ContinueGamePromptModal final : public NV_BottomSheetMrec {
public:
    void Prompt(const MainMenuGameButton& gameButton, ContinueGameChoice::Callback callback, bool canContinue,
                bool displayRules);
    void OnUserClicked(bool shouldContinue) { choice.Answer(shouldContinue); }

    Ref<ImageAB> modeIcon;
    Ref<LocalizedText> rulesText;
    ContinueGameChoice choice;
};

View ContinueGamePopupView(NV_ContinueGamePromptPopup& prompt);
View ContinueGameModalView(NV_ContinueGamePromptModal& prompt);

}  // namespace Norvik::inline UI
