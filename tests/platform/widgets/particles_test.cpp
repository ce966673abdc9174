/*
 * Follows a particle effect from its burst to its last particle, and checks that the stage then
 * stops drawing.
 */
#include "platform/widgets/particles.h"

#include "support/stage_test.h"

namespace {

using ParticlesTest = StageTest;

TEST_F(ParticlesTest, BurstThenFlowThenDieOutAndLeaveTheSceneStill) {
    Ref<Particles> particles;
    Show(ParticlesView({.burst = 10, .rate = 20, .duration = 0.5, .lifetime = {1}}).Bind(particles));
    const auto texture = std::make_shared<Texture>(8, 8, nullptr);
    particles->SetSprites({std::make_shared<Sprite>(Sprite{.texture = texture})});
    EXPECT_EQ(particles->Count(), 10);

    Wait(0.8);
    // The burst of 10 and half a second at 20 a second make 20, and none has reached its lifetime
    // of 1 yet. The last is born at 0.5 and gone by 1.5, before the next check at 1.8.
    EXPECT_NEAR(particles->Count(), 20, 1);
    EXPECT_EQ(Stage::Draw()->batches.at(0).texture, texture.get());

    Wait(1);
    EXPECT_TRUE(Stage::Draw()->batches.empty());
    Step();
    EXPECT_EQ(Stage::Draw(), nullptr);
}

}  // namespace
