#include "drive/table_check.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "drive/script_line.h"
#include "game/card_notation.h"
#include "game/game.h"
#include "platform/core/strings.h"
#include "table/cards/card_art.h"
#include "table/cards/ui_card.h"
#include "table/hands/ui_player.h"
#include "table/ui_manager.h"

namespace {

std::string PictureOf(const Norvik::ImageAB& image) {
    return image.IsRunning() ? image.spriteNormal.Address().spriteABAlias : "";
}

/// As they are drawn, which must be from left to right.
std::string PicturesIn(const UIPlayer& hand) {
    std::vector<Ref<UICardButton>> views = hand.handParent->GetAllInChildren<UICardButton>();
    std::erase_if(views, [](const Ref<UICardButton>& view) { return !view->IsRunning(); });
    if (!std::ranges::is_sorted(views, {}, [](const auto& view) { return view->GetObject().Position().x; })) {
        throw DriveError(fmt::format("a card of {} covers the index of the next", hand.handParent->Name()));
    }
    return Join(views, " ", [](const Ref<UICardButton>& view) { return PictureOf(*view->cardImageAB); });
}

void Compare(std::string_view what, const std::string& shown, const std::string& actual) {
    if (shown != actual) throw DriveError(fmt::format(R"({} shows "{}", but is "{}")", what, shown, actual));
}

void CheckPack(const Dealer& dealer) {
    const GameSnapshot position = dealer.TakeSnapshot();
    std::vector<std::string> names;
    for (const Cards& cards :
         {position.deck.remainingCards(), position.playedCards, position.hands.user, position.hands.opponent}) {
        for (const CardPtr& card : cards) names.push_back(NotationOf(*card));
    }
    const std::set<std::string> distinct(names.begin(), names.end());
    if (names.size() != Deck::number_of_cards || distinct.size() != names.size()) {
        throw DriveError(fmt::format("there are {} cards, {} of them distinct", names.size(), distinct.size()));
    }
}

}  // namespace

UIManager* CurrentTable() {
    return Game::HasManager() ? dynamic_cast<UIManager*>(&Game::Manager().uiManager) : nullptr;
}

void CheckCardsOnScreen(const UIManager& table) {
    const Dealer& dealer = Game::Manager().dealer;
    const Player& user = dealer.ReturnPlayer(Seat::User);
    const auto back = [](const CardPtr&) { return BackAddress(Seat::Opponent).spriteABAlias; };
    const CardPtr top = dealer.LastPlayedCard();

    CheckPack(dealer);
    Compare("the user's hand", PicturesIn(*table.uiPlayers.user), NotationOf(user.hand));
    Compare("the opponent's hand", PicturesIn(*table.uiPlayers.opponent),
            Join(dealer.ReturnPlayer(Seat::Opponent).hand, " ", back));
    Compare("the discard pile", PictureOf(*table.cardsOnTable->cardImageAB), top ? NotationOf(*top) : "");
    Compare("the stock counter", table.remainingDeckCardsText->GetText(), std::to_string(dealer.StockSize()));
    Compare("the deadwood", table.deadwoodTextP1->GetText(), std::to_string(user.deadwood));
}
