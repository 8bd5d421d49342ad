/*
 * Runs particle systems through simulated seconds and counts the living particles, first for a
 * parent and child played and stopped together, then for a template copy that removes itself.
 */
#include "engine/graphics/particles.h"

#include "support/engine_test.h"

namespace {

class ParticlesTest : public EngineTest {
 protected:
  ParticlesTest() { WriteFile("dot.svg", R"(<svg><circle id="dot" r="5"/></svg>)"); }
};

TEST_F(ParticlesTest, PlayAndStopReachBelowAndLeaveThoseInTheAir) {
  ASSERT_TRUE(LoadScene(R"(
    drawing: dot.svg
    objects:
      - name: Smoke
        components: {Particles: {sprites: [dot], autoplay: false, rate: 20, life: 2}}
        children: [{name: Sparks, components: {Particles: {sprites: [dot], autoplay: false, bursts: [{count: 5}], life: 9}}}]
  )"));
  const Ref<Particles> smoke = Require<Particles>("Smoke"), sparks = Require<Particles>("Sparks");
  RunSeconds(1);
  EXPECT_FALSE(smoke->alive());

  // Playing again in every frame must not restart the round, or the bursts would pile up.
  for (int frame = 0; frame < 150; ++frame) {
    smoke->Play();
    RunFrames();
  }
  // At 20 a second, each living 2 seconds, the number settles at 40.
  EXPECT_NEAR(smoke->count(), 40, 1);
  EXPECT_EQ(sparks->count(), 15) << "one burst a round, however often it is told to play";

  smoke->Stop();
  RunSeconds(1);
  // Nothing new has come for a second, so the older half is gone.
  EXPECT_NEAR(smoke->count(), 20, 1);
  RunSeconds(1.1f);
  EXPECT_FALSE(smoke->alive());
  EXPECT_EQ(sparks->count(), 15);
}

TEST_F(ParticlesTest, ACopyPlaysByItselfAndClearsUp) {
  WriteFile("resources/pop.yaml",
            "components: {Particles: {sprites: [dot.svg#dot], loop: false, bursts: [{time: 0.5, count: 7}], "
            "destroyWhenDone: true}}");
  const Ref<SceneObject> pop = Template::Load("pop")->Copy();
  RunSeconds(1.2f);
  EXPECT_EQ(pop->Get<Particles>()->count(), 7);
  RunSeconds(0.5f);
  // The reference turns false once the copy has destroyed its object.
  EXPECT_FALSE(pop);
}

}  // namespace
