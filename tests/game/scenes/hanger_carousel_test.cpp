#include "game/scenes/scene7/hanger_carousel.h"

#include "engine/input/input_feed.h"
#include "support/game_test.h"

namespace {

// Four hangers two apart between ends at -3 and 3, each with a garment; and a rail with none.
constexpr std::string_view kRail = R"(
objects:
  - {name: Camera, components: {Camera: {size: 6}}}
  - {name: Sounds, components: {SFX: {}}}
  - {name: BorderPosLeft, at: [-3, 0]}
  - {name: BorderPosRight, at: [3, 0]}
  - name: Rail
    components: {ScrollBase: {distanceBetween: 2}}
    children:
      - {name: H1, at: [-3, 0], components: {SmoothScroll: {}}, children: [{name: G1, components: {Entity: {}}}]}
      - {name: H2, at: [-1, 0], components: {SmoothScroll: {}}, children: [{name: G2, components: {Entity: {}}}]}
      - {name: H3, at: [1, 0], components: {SmoothScroll: {}}, children: [{name: G3, components: {Entity: {}}}]}
      - {name: H4, at: [3, 0], components: {SmoothScroll: {}}, children: [{name: G4, components: {Entity: {}}}]}
  - {name: EmptyRail, components: {ScrollBase: {}}}
)";

class HangerCarouselTest : public GameTest {
 protected:
  HangerCarouselTest() {
    AddScene("Rail", kRail);
    StartGame("Rail");
    RunFrames();
    rail = Require<ScrollBase>("Rail");
  }
  // The screen has 60 pixels to a unit, and the middle at the origin.
  static Vec2 Screen(float x, float y = 0) { return {640 + 60 * x, 360 + 60 * y}; }
  static float X(std::string_view hanger) { return RequireObject(hanger)->xy().x; }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const char* hanger : {"H1", "H2", "H3", "H4"}) xs.push_back(X(hanger));
    return xs;
  }
  void Swipe(float from, float to, int frames) {
    TouchDown(Screen(from));
    for (int frame = 1; frame <= frames; ++frame) TouchMove(Screen(Lerp(from, to, float(frame) / float(frames))));
    TouchUp();
  }

  Ref<ScrollBase> rail;
};

TEST_F(HangerCarouselTest, ASwipeDragsTheHangersGlidesOnAndBringsThemRoundAtTheOtherEnd) {
  const std::vector<float> before = Xs();
  Swipe(0, 2, 12);
  EXPECT_TRUE(ScrollBase::bTranslating());
  EXPECT_GT(ScrollBase::v3Delta().x, 0);
  RunSeconds(2);
  EXPECT_FALSE(ScrollBase::bTranslating()) << "the glide has died down";
  EXPECT_NE(Xs(), before);
  // Moving right, the leftmost never lies right of the left end: the rightmost comes round to it.
  const std::vector<float> after = Xs();
  EXPECT_LE(*std::ranges::min_element(after), -3 + 1e-3f);
  std::vector<float> sorted = after;
  std::ranges::sort(sorted);
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_NEAR(sorted[i] - sorted[i - 1], 2, 1e-3f);
  EXPECT_EQ(rail->list_items.size(), 4u) << "every hanger still holds its garment";
}

// A touch that ends when it began has no speed, and one that the system takes is no swipe: neither starts a glide,
// and the hangers' sound stops either way. A rail with no hangers answers touches without trouble.
TEST_F(HangerCarouselTest, AStillOrCancelledTouchStartsNoGlideAndStopsTheSound) {
  const std::vector<float> before = Xs();
  Time::set_scale(0);
  TouchDown(Screen(0));
  TouchUp();
  Time::set_scale(1);
  RunFrames(10);
  EXPECT_FALSE(ScrollBase::bTranslating());
  for (const float x : Xs()) EXPECT_TRUE(std::isfinite(x));
  EXPECT_EQ(Xs(), before);
  EXPECT_EQ(TimesHeard("вешалки"), 1);

  TouchDown(Screen(0));
  TouchMove(Screen(1));
  InputFeed::Cancel(0);
  RunFrames(2);
  EXPECT_FALSE(ScrollBase::bTranslating());
  EXPECT_EQ(TimesHeard("вешалки"), 2);
  TouchDown(Screen(0));
  TouchUp();
  EXPECT_EQ(TimesHeard("вешалки"), 3) << "the sound was stopped, and starts anew";
}

// A hanger whose garment is taken drops out where the hangers come in, and rejoins once the garment is back on it.
TEST_F(HangerCarouselTest, AnEmptyHangerDropsOutAndRejoinsWhenItsGarmentComesHome) {
  const Ref<SceneObject> garment = RequireObject("G1"), hanger = RequireObject("H1");
  garment->set_parent({});
  // Leftwards the hangers come in at the right.
  Swipe(0, -0.6f, 6);
  RunSeconds(2);
  ASSERT_EQ(rail->list_items.size(), 3u);
  const float left_where_it_dropped = X("H1");
  EXPECT_GT(left_where_it_dropped, 3);
  Swipe(0, -0.6f, 6);
  RunSeconds(2);
  EXPECT_EQ(X("H1"), left_where_it_dropped) << "it no longer moves";

  garment->set_parent(hanger);
  RunFrames();
  EXPECT_EQ(rail->list_items.size(), 4u);
  Swipe(0, -0.6f, 6);
  RunSeconds(2);
  EXPECT_NE(X("H1"), left_where_it_dropped);
}

}  // namespace
