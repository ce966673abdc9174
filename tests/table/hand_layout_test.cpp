#include "game/card_notation.h"
#include "platform/core/json.h"
#include "support/stage_test.h"
#include "table/cards/animations_speed_values.h"
#include "table/hands/cards_in_hand_alignment.h"

namespace {

class HandLayoutTest : public StageTest {
protected:
    /// The hand starts at the world's origin, and has `width` to fill.
    CardsInHandAlignment& Layout(float width) {
        Object& hand = Object::Create("Hand");
        hand.SetWidth(8 * width);
        hand.SetPosition({});
        auto& layout = hand.Add<CardsInHandAlignment>();
        layout.startPosition = Object::Create("Start", &hand);
        layout.playerHandArea = Object::Create("Area", &hand);
        layout.playerHandArea->SetWidth(2 * width);
        layout.playerHandArea->Add<SetPlayerHandAreaSize>().maxWidth = 2 * width;
        layout.rotationCurve = Curve::Linear(0, 0, 1, 100);
        return layout;
    }

    static Cards Hand(int unmatched, int melded) {
        Cards hand = ParseCards("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS");
        hand.resize(unmatched + melded);
        for (const CardPtr& card : hand | std::views::drop(unmatched)) card->meld = Melds::SameSuit;
        return hand;
    }
};

TEST_F(HandLayoutTest, PacksMeldsAndSpreadsTheRest) {
    struct Case {
        float width;
        int unmatched, melded;
        float first, last;
    };
    for (const Case c : {
             Case{500, 10, 0, 0, 450}, Case{900, 11, 0, 59.5, 769.5},  // no wider than 71 apart, and centred
             Case{560, 7, 3, 0, 497 + 2 * 21},                         // the melds get what is left
             Case{340, 4, 7, 0, 320}, Case{330, 0, 11, 0, 300}, Case{200, 0, 11, 0, 200},  // never closer than 20
         }) {
        CardsInHandAlignment& layout = Layout(c.width);
        const Cards hand = Hand(c.unmatched, c.melded);
        EXPECT_NEAR(layout.ReturnLocalPosition(hand, 0).x, c.first, 0.01) << c.width;
        EXPECT_NEAR(layout.ReturnLocalPosition(hand, c.unmatched + c.melded - 1).x, c.last, 0.01) << c.width;
    }
}

TEST_F(HandLayoutTest, AShortHandTakesTheMiddleOfAWiderFan) {
    const CardsInHandAlignment& layout = Layout(500);
    EXPECT_NEAR(layout.ReturnRotation(10, 0), 100.0 * 2 / 13, 0.01);
    EXPECT_NEAR(layout.ReturnRotation(1, 0), 50, 0.01);
}

TEST_F(HandLayoutTest, TheAreaIsNoWiderThanItsParentAllows) {
    Object& parent = Object::Create("Parent");
    parent.SetWidth(1000);
    Object& area = Object::Create("Area", &parent);
    area.SetAnchoredPosition({100, 0});
    auto& size = area.Add<SetPlayerHandAreaSize>();
    size.maxWidth = 700;
    size.offsetX = 20;
    size.InitializeSize();
    EXPECT_EQ(area.Width(), 580);
}

TEST(AnimationsSpeedValuesTest, AbsentTimingsKeepTheirDefaults) {
    const auto values = FromJson<AnimationsSpeedValues>(ParseJson(R"({"playDelay": 2, "flipDuration": 1})"));
    EXPECT_EQ(values.playDelay, 2);
    EXPECT_EQ(values.SpeedOf(CardAnimation::RearrangeHand), (CardSpeed{0.4F, 1}));
    EXPECT_EQ(values.SpeedOf(CardAnimation::Undo), (CardSpeed{0.25F, 0.05F}));
}

TEST(AnimationsSpeedValuesTest, AbsurdTimingsKeepTheirDefaults) {
    const auto values = FromJson<AnimationsSpeedValues>(ParseJson(
        R"({"moveCardDuration": 100000, "flipDuration": -1, "aiThrowsCardDelay": 1e30, "wonDelay": 5, "playDelay": 0})"));
    EXPECT_EQ(values.SpeedOf(CardAnimation::Default), (CardSpeed{0.4F, 0.05F}));
    EXPECT_EQ(values.aiThrowsCardDelay, 0.5F);
    EXPECT_EQ(values.wonDelay, 5);
    EXPECT_EQ(values.playDelay, 0);
}

}  // namespace
