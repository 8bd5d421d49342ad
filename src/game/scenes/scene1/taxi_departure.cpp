#include "game/scenes/scene1/taxi_departure.h"

namespace {

constexpr float kMusicVolume = 0.8f;
// The plane touches down meanwhile.
constexpr float kBeforeTheLine = 3;
constexpr float kBeforeSettingOff = 5;
// The taxi is out of sight long before it gets there.
constexpr float kRoadEndX = 80, kDriveSeconds = 8;
constexpr float kDriveBeforeTheHotel = 4;

}  // namespace

void Scene1::Describe(Schema<Scene1>& schema) {
  // The family is given here, not found by name.
  schema.Field("bruloController", &Scene1::zunaController).Required();
  schema.Field("marvikController", &Scene1::marvikController).Required();
  schema.Field("mamaController", &Scene1::mamaController).Required();
  schema.Field("papaController", &Scene1::papaController).Required();
  schema.Field("car", &Scene1::car).Required();
}

void Scene1::OnFirstFrame() {
  ShowBanner();
  SetMusicVolume(kMusicVolume);
  SeatFamily();
  Start(Cutscene());
}

Steps Scene1::Cutscene() {
  Start(StaticParams::AutoFade());
  co_await Seconds(kBeforeTheLine);
  Start(Line(zunaController, "zb-1"));
  co_await Seconds(kBeforeSettingOff);
  DriveOff();
  co_await Seconds(kDriveBeforeTheHotel);
  StaticParams::MoveOn(Scenes::Scene1_End);
}

void Scene1::DriveOff() {
  StartEngine(car);
  tween::MoveX(car, kRoadEndX, kDriveSeconds).SetEase(Ease::Linear);
}

void Scene1::OnDestroyed() {
  // The taxi is still on its way: neither it nor its engine outlasts the scene.
  tween::KillAllOf(car);
  StopEngine();
}
