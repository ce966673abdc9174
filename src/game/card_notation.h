#pragma once

#include <string>
#include <string_view>

#include "game/card.h"

/// Makes the cards of a list such as "7D 10H QS". Throws std::invalid_argument at a word that names no card, or one
/// named before.
Cards ParseCards(std::string_view notation);

/// "10H".
std::string NotationOf(const Card& card);
/// "7D 10H QS".
std::string NotationOf(const Cards& cards);
