#include <gmock/gmock.h>

#include "game/scenes/scene9/podium.h"
#include "game/scenes/scene9/swipe.h"

using engine::Vec2;

namespace {

struct SwipeCase {
  Vec2 moved;
  SwipeDirection expected;
};

TEST(SwipeTest, ReadsTheDirectionOfAFinger) {
  const std::vector<SwipeCase> cases{
      {{25, 30}, SwipeDirection::up},      // about 50 degrees
      {{25, 10}, SwipeDirection::right},   // about 22 degrees
      {{30, -40}, SwipeDirection::down},   //
      {{-30, 10}, SwipeDirection::left},   //
      {{-30, 40}, SwipeDirection::up},     // leaning left, going up
      {{-30, -40}, SwipeDirection::down},  //
      {{0.2f, 30}, SwipeDirection::up},    // straight up, as a finger draws it
      {{-0.2f, 30}, SwipeDirection::up},   // a hair to the left, as a mouse draws it
      {{0, 30}, SwipeDirection::up},       // exactly vertical
      {{0, -30}, SwipeDirection::down},    //
      {{-0.2f, -30}, SwipeDirection::down}, {{15, -25}, SwipeDirection::down},
      {{10, 10}, SwipeDirection::none},  // not far enough yet
      {{0, 0}, SwipeDirection::none},       {{20, 0}, SwipeDirection::none},
  };
  const Vec2 from(400, 300);
  for (const SwipeCase& each : cases) {
    EXPECT_EQ(ReadSwipe(from, from + each.moved), each.expected) << each.moved.x << ", " << each.moved.y;
  }
}

TEST(SwipeTest, AngleOfASegment) {
  EXPECT_NEAR(GetAngle({0, 0}, {25, 30}), 50.19f, 0.01f);
  EXPECT_NEAR(GetAngle({0, 0}, {-10, 10}), -45, 0.01f);
  EXPECT_EQ(GetAngle({0, 0}, {0, 5}), 90);
  EXPECT_EQ(GetAngle({0, 0}, {0, -5}), -90);
}

struct PodiumCase {
  std::vector<float> points;
  int girl;
  std::vector<int> expected;
};

TEST(PodiumTest, OrdersByPointsAndTiesPutTheGirlFirst) {
  const std::vector<PodiumCase> cases{
      // The mother, the father, the boy, the girl: two at 34, the first listed goes higher.
      {{34, 27, 34, 15}, 3, {0, 2, 1, 3}},
      // Nobody scored: the girl on top, and the others as listed.
      {{0, 0, 0, 0}, 3, {3, 0, 1, 2}},
      // A tie with the girl leaves her on top.
      {{12, 30, 0, 30}, 3, {3, 1, 0, 2}},
      {{5, 9, 7, 1}, 0, {1, 2, 0, 3}},
  };
  for (const PodiumCase& each : cases)
    EXPECT_THAT(PodiumOrder(each.points, each.girl), testing::ElementsAreArray(each.expected));
}

}  // namespace
