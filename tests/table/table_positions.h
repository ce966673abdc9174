#pragma once

#include "support/table_test.h"
#include "table/hands/ui_player.h"

/// The opponent then takes a face-up card only to meld it.
inline constexpr auto PlainOpponent = "config RCG_AIChance [0]";

/// The user is to draw, and the opponent is far from knocking.
inline const PreparedGame Drawing{.user = "AC 3D 4S KD 7D 7C 7S 9H 10H JH",
                                  .opponent = "KS QD JC 10S 9D 8C KH QC 8S 10D",
                                  .pile = "5C 2H",
                                  .stock = "QH 6D 2C 5H"};

inline const PreparedGame Upcard{
    .user = Drawing.user, .opponent = Drawing.opponent, .pile = "2H", .state = RoundState::UpcardOffer};

inline UICardButton& ViewOf(const std::string& card) {
    return *CurrentTable()->uiPlayers.user->ReturnUICardButtonOfCard(ParseCards(card).front());
}

inline void SetDoubleTapOption(bool on) {
    Preferences::SetInt("DoubleTap", on ? 1 : 0);
    Norvik::NorvikAdapter::instance().OnGameOptionModified("DoubleTap");
}
