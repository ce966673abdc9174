#pragma once

#include <memory>
#include <string>
#include <vector>

enum class Faces { A = 1, two, three, four, five, six, seven, eight, nine, ten, J, Q, K };
enum class Suits { D = 1, H, C, S };

/// What a card belongs to: nothing (it is deadwood), a set or a run.
enum class Melds { Nothing, SameFace, SameSuit };

/// One playing card. It is made once a deal, and the same object travels through the stock, a hand, the discard pile
/// and the snapshots.
struct Card {
    Card(Faces face, Suits suit) : face(face), suit(suit) {}
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    /// The face as a number from 1 to 13.
    int Rank() const { return static_cast<int>(face); }
    bool IsMelded() const { return meld != Melds::Nothing; }

    /// Forgets everything that a hand has marked on the card.
    void Reset();
    /// "K of H", "two of S".
    std::string ToString() const;

    const Faces face;
    const Suits suit;
    Melds meld = Melds::Nothing;
    bool twoMelds = false;       ///< Reserved by the saved game's format.
    int meldId = 0;              ///< Counts the holder's sets first, then the runs.
    bool canBeDiscarded = true;  ///< False in the turn in which it was taken from the discard pile.
};

using CardPtr = std::shared_ptr<Card>;
using Cards = std::vector<CardPtr>;

bool Holds(const Cards& cards, const CardPtr& card);
