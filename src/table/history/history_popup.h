#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/modal_window_popup.h"

class HistoryCard;

/// Pages through the moves of the round.
class HistoryPopUP final : public Component {
public:
    /// Opens on the latest move, of which there must be one.
    void Prompt();
    void NextPage() { ShowPage(trickCount + 1); }
    void PreviousPage() { ShowPage(trickCount - 1); }

    Ref<Norvik::NV_ModalWindowPopup> popUpWindow;
    Ref<HistoryCard> uiTrickHistory;
    Ref<Text> pages;
    Ref<Button> previousButton, nextButton;

private:
    void OnCreated() override;
    void ShowPage(int index);
    void UpdateContent();
    void UpdateBtns();

    int trickCount = 0;
};

View HistoryPopUpView(HistoryPopUP& history);
