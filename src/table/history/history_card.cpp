/*
 * Fills the picture of one move: it shows the marks of the seat that moved, hides the other
 * seat's, picks the summary text and sets the three cards.
 */
#include "table/history/history_card.h"

#include "platform/core/enum_names.h"
#include "table/cards/card_art.h"
#include "table/cards/ui_card.h"

void HistoryCard::InitializeCard(const Move& move) {
    const Seat mover = move.playerPlaying;
    for (const Seat seat : bothSeats) {
        const bool moved = seat == mover;
        // A pass shows neither arrow for a card taken, and no arrow for one thrown.
        marks[seat].deckArrow->SetActive(moved && move.getCardFrom == CardSource::Stock);
        marks[seat].tableArrow->SetActive(moved && move.getCardFrom == CardSource::DiscardPile);
        marks[seat].thrownArrow->SetActive(moved && move.getCardFrom != CardSource::Passed);
        marks[seat].deckTitle->SetActive(moved);
        marks[seat].discardTitle->SetActive(moved);
    }
    // The key is built from enumerator names, so renaming one changes which text is looked up.
    summary->Set("GM_History_" + NameOf(mover) + "_" + NameOf(move.getCardFrom));

    deckCard->ShowSpecificCardByName(BackAddress(mover));
    table->ShowCard(move.tableCard);
    thrown->ShowCard(move.thrownCard);
    // Without a thrown card the section stays where the last move left it.
    if (!move.thrownCard) return;
    const float y = mover == Seat::Opponent ? YOffsetOfThrownCard : -YOffsetOfThrownCard;
    thrownCardSection->SetAnchoredPosition({thrownCardSection->AnchoredPosition().x, y});
}
