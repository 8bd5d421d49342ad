#include "game/scenes/scene1/taxi_arrival.h"

#include "engine/audio/sound_source.h"

namespace {

constexpr float kMusicVolume = 0.8f;
// Units a second.
constexpr float kTaxiSpeed = 10;
constexpr float kBeforeThePhoto = 4;

}  // namespace

void Scene1_End::Describe(Schema<Scene1_End>& schema) { schema.Field("car", &Scene1_End::car).Required(); }

void Scene1_End::OnCreated() {
  FindFamily();
  LookAtPoint = RequireObject("LookAtPoint");
  WayPointTaxi1 = RequireObject("WayPointTaxi1");
  SeatFamily();
  // The taxi's own horn is not one of the game's effects, so the sound switch must silence it here.
  if (!StaticParams::isSound()) {
    if (const Ref<SoundSource> horn = RequireObject("blue car")->Get<SoundSource>()) horn->set_enabled(false);
  }
}

void Scene1_End::OnFirstFrame() {
  Start(Process());
  SetMusicVolume(kMusicVolume);
  ShowBanner();
}

void Scene1_End::OnFrame() {
  car->set_position(Vec3(MoveTowards(car->xy(), WayPointTaxi1->xy(), kTaxiSpeed * Time::delta()), 0));
}

void Scene1_End::OnLateFrame() {
  if (needLook) object().set_position(Vec3(LookAtPoint->xy(), object().position().z));
}

Steps Scene1_End::Process() {
  needLook = true;
  co_await FadeIn();
  StartEngine(car);
  Start(Line(zunaController, "zb-2"));
  co_await Until([this] { return TaxiHasArrived(); });
  needLook = false;
  StopCar(car);
  co_await Seconds(kBeforeThePhoto);
  TakePhoto(Scenes::Scene1, Scenes::Scene2);
}

// The drive lands on the point exactly.
bool Scene1_End::TaxiHasArrived() const { return car->xy() == WayPointTaxi1->xy(); }
