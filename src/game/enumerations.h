#pragma once

namespace Enumerations {

/// What the table lets the user do. The saved game stores the numbers.
enum class eGameFlowState {
    pass,       ///< Take the upcard or decline it.
    getCard,    ///< Draw.
    throwCard,  ///< Discard or knock.
    AIsTurn,    ///< Nothing: between turns, and during the opponent's.
    showCombinations,
};

/// The move that a hint points at.
enum class eHint { pass, getCardFromDeck, getCardFromTable, knock, throwCard };

}  // namespace Enumerations
