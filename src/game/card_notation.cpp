#include "game/card_notation.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr std::array<std::string_view, 13> faceSigns{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view suitSigns = "DHCS";

CardPtr ParseCard(std::string_view word) {
    const auto face = std::ranges::find(faceSigns, word.substr(0, word.size() - 1));
    const auto suit = suitSigns.find(word.back());
    if (face == faceSigns.end() || suit == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("'{}' is not a card", word));
    }
    return std::make_shared<Card>(static_cast<Faces>(face - faceSigns.begin() + 1), static_cast<Suits>(suit + 1));
}

}  // namespace

Cards ParseCards(std::string_view notation) {
    Cards cards;
    std::set<std::string> named;
    std::istringstream words{std::string(notation)};
    for (std::string word; words >> word;) {
        if (!named.insert(word).second) throw std::invalid_argument(fmt::format("'{}' is named twice", word));
        cards.push_back(ParseCard(word));
    }
    return cards;
}

std::string NotationOf(const Card& card) {
    return fmt::format("{}{}", faceSigns[card.Rank() - 1], suitSigns[static_cast<int>(card.suit) - 1]);
}

std::string NotationOf(const Cards& cards) {
    std::string notation;
    for (const CardPtr& card : cards) {
        if (!notation.empty()) notation += ' ';
        notation += NotationOf(*card);
    }
    return notation;
}
