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

namespace {

/// Longer than any card needs to fly or the table needs to wait: a remote value beyond it would leave a card in the
/// air and the table blocked, so such a value, and a negative one, keeps the built-in timing.
constexpr float longestTiming = 5;

void ReadTiming(const Json& json, std::string_view name, float& timing) {
    float value = timing;
    Platform::ReadField(json, name, value);
    if (value >= 0 && value <= longestTiming) timing = value;
}

}  // namespace

#define READ_TIMING(field) ReadTiming(json, #field, values.field);

void from_json(const Json& json, AnimationsSpeedValues& values) {
    NLOHMANN_JSON_PASTE(
        READ_TIMING, moveCardDuration, flipDuration, rearrangeHand_MoveCardDuration, undoAnimation_MoveCardDuration,
        undoAnimation_FlipDuration, gameplay_MoveToAvailablePositionDuration,
        dealCardsAnimation_TimeBetweenEachPlayerCards, dealCardsAnimation_TimeBetweenPlayers,
        dealCardsAnimation_MoveCardDuration, dealCardsAnimation_FlipDuration, reshuffleCardsAnimation_TimeBetweenCards,
        reshuffleCardsAnimation_EndDelay, reshuffleCardsAnimation_MoveCardDuration,
        reshuffleCardsAnimation_FlipDuration, meldScreenAnimation_MoveCardDuration, meldScreenAnimation_FlipDuration,
        playDelay, aiThrowsCardDelay, wonDelay, meldScreenDelay, aiPassedDelay, playerPassedDelay)
}

#undef READ_TIMING
