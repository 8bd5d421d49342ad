#include "engine/storage/preferences.h"
#include "game/shell/menu_scene_controller.h"
#include "play/levels.h"

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The toy car beside the book, which starts the car trip.
class MapCar : public PlayerInEachWay {
 protected:
  void SetUp() override {
    host().settings().locale = GetParam().locale;
    host().ResizeWindow(GetParam().width, GetParam().height);
    RestartApp();
    AddMissingScenes();
  }

  void OpenMap() {
    StartGame("MainMenu");
    WaitForScene("MainMenu");
    WaitForTarget("ToyCar");
  }
};

TEST_P(MapCar, IsInViewLargeAndClearOfThePhotosAndButtonsFreshAndHalfPlayed) {
  // Fresh, then with every level open, the last one pulsing.
  for (const bool half_played : {false, true}) {
    if (half_played) {
      for (const std::string_view level : kLevels) {
        Preferences::SetInt(level, 1);
        if (level != kLevels.back()) Preferences::SetInt(fmt::format("{}_passed", level), 1);
      }
    }
    OpenMap();
    WaitForTarget("ButtonPause");
    RunSeconds(1);
    Shot(fmt::format("map-car-{}-{}", half_played ? "half" : "fresh", GetParam().width));
    const float least = 115.f * static_cast<float>(GetParam().height) / 720;
    const std::vector<app::Target> targets = app::TargetsInView();
    const auto car = std::ranges::find(targets, "ToyCar", [](const app::Target& each) { return each.object->name(); });
    ASSERT_NE(car, targets.end());
    EXPECT_GE(std::min(car->box.width, car->box.height), least);
    EXPECT_TRUE(Rect(0, 0, GetParam().width, GetParam().height).Contains({car->box.x, car->box.y}));
    EXPECT_TRUE(Rect(0, 0, GetParam().width + 1, GetParam().height + 1)
                    .Contains({car->box.x + car->box.width, car->box.y + car->box.height}));
    // Also against the photos as they pulse, at their largest.
    for (int frame = 0; frame < 60; frame += 5, RunFrames(5)) {
      for (const app::Target& other : app::TargetsInView()) {
        if (other.object->name() == "ToyCar") continue;
        EXPECT_FALSE(Overlap(car->box, other.box)) << other.object->name() << (half_played ? ", half played" : "");
      }
    }
  }
}

// The buttons of the top corners and the car stand off the open book, so that none of them hides a corner of it, and
// the things on the beach show whole or not at all.
TEST_P(MapCar, TheButtonsAndTheCarStandOffTheOpenBookOnAWholeBeach) {
  OpenMap();
  WaitForTarget("ButtonPause");
  const Rect book = ScreenBox("BookBackLeft").Union(ScreenBox("BookBackRight"));
  std::set<std::string> on_the_book;
  for (const app::Target& target : app::TargetsInView()) {
    if (target.object->name().starts_with("Button") || target.object->name() == "ToyCar") {
      if (target.box.Overlaps(book)) on_the_book.insert(target.object->name());
    }
  }
  EXPECT_THAT(on_the_book, testing::IsEmpty());
  ExpectPropsWholeOrOut("the open book");
}

TEST_P(MapCar, ATapOnItOpensTheTripsTitleWhoseWayBackLeadsToTheMap) {
  OpenMap();
  Tap("ToyCar");
  RunFrames(2);
  EXPECT_THAT(heard(), testing::Contains("horn"));
  WaitForScene("CarTripTitle");
  WaitForTarget("Play");
  TapWhenReady("quit");
  WaitForScene("MainMenu");
  WaitForTarget("ToyCar");
  // The car is no level: nothing of the book changed.
  EXPECT_FALSE(*MenuSceneController::sIsReturnPhotoNeed);
  EXPECT_FALSE(HasPassed("Scene1"));
}

TEST_P(MapCar, LeadsThroughTheTitleAndAWholeDriveToTheArrival) {
  OpenMap();
  TapWhenReady("ToyCar");
  WaitForScene("CarTripTitle");
  RunSeconds(1);
  PlayCarTrip(*this);
  EXPECT_EQ(scene(), "Scene1_End");
  EXPECT_THAT(heard(), testing::Contains("narrator-11"));  // Everybody into the car.
}

INSTANTIATE_TEST_SUITE_P(, MapCar, testing::ValuesIn(kWaysToPlay));

}  // namespace
