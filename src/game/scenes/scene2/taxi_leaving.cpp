/*
 * Plays the taxi's departure and the family's walk as two sets of steps running side by side.
 * Process fades in, starts CarAway, and goes on with the girl's line while the car waits and then
 * drives off. OnCreated must have found the car, its goal and its animator before either can run.
 */
#include "game/scenes/scene2/taxi_leaving.h"

namespace {

constexpr float kCarLeavesAfter = 1, kCarSpeed = 5;
constexpr float kAfterThanks = 0.2f, kMotherSetsOff = 0.7f, kFatherSetsOff = 0.5f, kBoySetsOff = 0.8f;
constexpr float kCameraCloses = 3, kHotelSize = 3;

}  // namespace

void Scene2_End::Describe(Schema<Scene2_End>& schema) {
  schema.Field("objCam", &Scene2_End::objCam).Required();
  schema.Field("pointCam", &Scene2_End::pointCam).Required();
}

void Scene2_End::OnCreated() {
  FindFamily();
  car = RequireObject("car2");
  Way_Car = RequireObject("Way_Car");
  animCar = Require<Animator>("blue car");
}

void Scene2_End::OnFirstFrame() {
  SortFamily({.girl = 80, .boy = 60, .mother = 20, .father = 40});
  // The car's order, 100, is higher than the highest given to the family, the girl's 80.
  StaticParams::SetOrderInLayer("blue car", 100);
  Start(Process());
}

Steps Scene2_End::Process() {
  animCar->set_enabled(false);
  co_await FadeIn();

  zunaController->animPlayer()->Play("bag_idle_zUna");
  marvikController->animPlayer()->Play("bag_idle_marvik");
  mamaController->animPlayer()->Play("bag_idle_mama");
  papaController->animPlayer()->Play("bag_idle_papa");
  Start(CarAway());
  co_await Line(zunaController, "zb-7");
  co_await Seconds(kAfterThanks);

  // The walk types change one by one over 0.7 + 0.5 + 0.8 = 2 seconds, but the four Walk calls
  // then come together.
  mamaController->WalkSetWalkAnimType(WalkAnimType::BagWalk);
  co_await Seconds(kMotherSetsOff);
  papaController->WalkSetWalkAnimType(WalkAnimType::BagWalk);
  co_await Seconds(kFatherSetsOff);
  marvikController->WalkSetWalkAnimType(WalkAnimType::BagWalk);
  co_await Seconds(kBoySetsOff);
  zunaController->WalkSetWalkAnimType(WalkAnimType::BagWalk);
  papaController->Walk("Way_PApa");
  marvikController->Walk("Way_Marvik");
  mamaController->Walk("Way_Mama");
  zunaController->Walk("Way_Zuna");
  animCar->set_enabled(false);
  co_await FamilyArrival();

  HideBanner();
  // Move and zoom share one duration, so they end together. Neither is awaited: the girl speaks
  // while the camera closes in.
  tween::Move(objCam, pointCam->position(), kCameraCloses);
  tween::Zoom(objCam->Get<Camera>(), kHotelSize, kCameraCloses);
  mamaController->WalkStop(WalkDirection::inverse);
  co_await Line(zunaController, "zb-8");
  TakePhoto(Scenes::Scene2, Scenes::Scene3);
}

Steps Scene2_End::CarAway() {
  co_await Seconds(kCarLeavesAfter);
  animCar->set_enabled(true);
  SFX::PlayLoop("CarMove", 1);
  // The exact comparison ends the loop because MoveTowards lands on its goal instead of stepping
  // past it. Scaling by the frame time keeps the speed at 5 units a second at any frame rate.
  while (car->xy() != Way_Car->xy()) {
    car->set_position(MoveTowards(car->xy(), Way_Car->xy(), kCarSpeed * Time::delta()));
    co_await NextFrame();
  }
  SFX::StopLoop("CarMove");
}
