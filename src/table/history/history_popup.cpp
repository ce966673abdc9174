/*
 * Pages through the moves of the dealer's history, one HistoryCard at a time. The moves are read
 * afresh on each use, so the last page and the total follow the history as it grows.
 */
#include "table/history/history_popup.h"

#include <fmt/format.h>

#include "table/history/history_card.h"
#include "table/the_dealer.h"

namespace {

const Moves& History() {
    return TheDealer().playersMoves();
}

int LastPage() {
    return static_cast<int>(History().size()) - 1;
}

}  // namespace

void HistoryPopUP::OnCreated() {
    previousButton->onClick.Add(*this, &HistoryPopUP::PreviousPage);
    nextButton->onClick.Add(*this, &HistoryPopUP::NextPage);
}

void HistoryPopUP::Prompt() {
    popUpWindow->Show();
    ShowPage(LastPage());
}

void HistoryPopUP::ShowPage(int index) {
    // With 12 moves, 15 becomes 11 and -1 becomes 0.
    trickCount = std::max(0, std::min(index, LastPage()));
    UpdateContent();
    UpdateBtns();
}

void HistoryPopUP::UpdateContent() {
    uiTrickHistory->InitializeCard(History().at(static_cast<std::size_t>(trickCount)));
}

void HistoryPopUP::UpdateBtns() {
    previousButton->SetInteractable(trickCount > 0);
    nextButton->SetInteractable(trickCount < LastPage());
    // Pages count from 0 inside and from 1 on screen, so index 11 of 12 reads 12/12.
    pages->SetText(fmt::format("{}/{}", trickCount + 1, History().size()));
}
