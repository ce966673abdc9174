/*
 * Checks easing functions by their general shape and by sample values, and keyframe curves against
 * a function whose values are known exactly.
 */
#include "platform/scene/ease.h"

#include <gtest/gtest.h>

#include "platform/core/enum_names.h"
#include "platform/scene/curve.h"

namespace {

TEST(Ease, EveryEaseRunsFromStartToEndWithoutAJump) {
    constexpr int Steps = 10'000;
    for (const Ease ease : ValuesOf<Ease>()) {
        float previous = 0;
        for (int step = 0; step <= Steps; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / Steps);
            // A step is 1/10000 of the run, so even a slope of 200 passes but a break does not. As
            // previous begins at 0, the first round also checks the start.
            ASSERT_NEAR(value, previous, 0.02f) << NameOf(ease) << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, ReturnsToStart(ease) ? 0 : 1) << NameOf(ease);
    }
}

TEST(Ease, MatchesTheKnownValues) {
    const std::pair<Ease, float> atOneQuarter[] = {{Ease::OutQuad, 0.4375f},     {Ease::InOutCubic, 0.0625f},
                                                   {Ease::OutSine, 0.38268f},    {Ease::InBack, -0.06414f},
                                                   {Ease::InOutBack, -0.09968f}, {Ease::OutElastic, 0.91161f},
                                                   {Ease::OutBounce, 0.47266f},  {Ease::Shake, 1.f}};
    for (const auto& [ease, value] : atOneQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4) << NameOf(ease);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    // The keys lie on the square of the time, with its slopes 2 and 6, so a cubic through them
    // must give 1.5 * 1.5 = 2.25. They are listed latest first, so the order given must not
    // matter.
    const Curve parabola{{.time = 3, .value = 9, .inTangent = 6}, {.time = 1, .value = 1, .outTangent = 2}};
    EXPECT_FLOAT_EQ(parabola.Evaluate(1.5f), 2.25f);
    EXPECT_EQ(parabola.Evaluate(0), 1);
    EXPECT_EQ(parabola.Evaluate(4), 9);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 10, 2, 20).Evaluate(0.5f), 12.5f);
}

}  // namespace
