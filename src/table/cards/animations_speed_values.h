#pragma once

#include "game/table.h"
#include "platform/core/json_fwd.h"

/// What a card is moving for, which decides how fast it does.
enum class CardAnimation { Default, DealCards, ReshuffleCards, RearrangeHand, Undo, meldScreen_showAllCards };

/// In seconds.
struct CardSpeed {
    float animationDuration = 0.2F;
    float flipDuration = 0.2F;  ///< Of each half of a flip.

    bool operator==(const CardSpeed&) const = default;
};

/// The table's timings, in seconds. Remote config may override any of them by its name.
struct AnimationsSpeedValues : TurnDelays {
    CardSpeed SpeedOf(CardAnimation kind) const;

    float moveCardDuration = 0.4F;
    float flipDuration = 0.05F;
    float rearrangeHand_MoveCardDuration = 0.4F;
    float undoAnimation_MoveCardDuration = 0.25F;
    float undoAnimation_FlipDuration = 0.05F;
    float gameplay_MoveToAvailablePositionDuration = 0.1F;
    float dealCardsAnimation_TimeBetweenEachPlayerCards = 0.1F;
    float dealCardsAnimation_TimeBetweenPlayers = 0.05F;
    float dealCardsAnimation_MoveCardDuration = 0.4F;
    float dealCardsAnimation_FlipDuration = 0.05F;
    float reshuffleCardsAnimation_TimeBetweenCards = 0.02F;
    float reshuffleCardsAnimation_EndDelay = 0.1F;
    float reshuffleCardsAnimation_MoveCardDuration = 0.4F;
    float reshuffleCardsAnimation_FlipDuration = 0.05F;
    float meldScreenAnimation_MoveCardDuration = 0.3F;
    float meldScreenAnimation_FlipDuration = 0.1F;
};

void from_json(const Json& json, AnimationsSpeedValues& values);
