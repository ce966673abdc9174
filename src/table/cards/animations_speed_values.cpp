#include "table/cards/animations_speed_values.h"

#include "platform/core/json.h"

CardSpeed AnimationsSpeedValues::SpeedOf(CardAnimation kind) const {
    using enum CardAnimation;
    switch (kind) {
        case DealCards: return {dealCardsAnimation_MoveCardDuration, dealCardsAnimation_FlipDuration};
        case ReshuffleCards: return {reshuffleCardsAnimation_MoveCardDuration, reshuffleCardsAnimation_FlipDuration};
        case RearrangeHand: return {rearrangeHand_MoveCardDuration, flipDuration};
        case Undo: return {undoAnimation_MoveCardDuration, undoAnimation_FlipDuration};
        case meldScreen_showAllCards: return {meldScreenAnimation_MoveCardDuration, meldScreenAnimation_FlipDuration};
        default: return {moveCardDuration, flipDuration};
    }
}

JSON_RECORD(AnimationsSpeedValues, moveCardDuration, flipDuration, rearrangeHand_MoveCardDuration,
            undoAnimation_MoveCardDuration, undoAnimation_FlipDuration, gameplay_MoveToAvailablePositionDuration,
            dealCardsAnimation_TimeBetweenEachPlayerCards, dealCardsAnimation_TimeBetweenPlayers,
            dealCardsAnimation_MoveCardDuration, dealCardsAnimation_FlipDuration,
            reshuffleCardsAnimation_TimeBetweenCards, reshuffleCardsAnimation_EndDelay,
            reshuffleCardsAnimation_MoveCardDuration, reshuffleCardsAnimation_FlipDuration,
            meldScreenAnimation_MoveCardDuration, meldScreenAnimation_FlipDuration, playDelay, aiThrowsCardDelay,
            wonDelay, meldScreenDelay, aiPassedDelay, playerPassedDelay)
