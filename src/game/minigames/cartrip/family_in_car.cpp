#include "game/minigames/cartrip/family_in_car.h"

#include "engine/audio/sound_source.h"

namespace {

// Seconds from the first frame: the girl, the boy, the girl again and the boy again take a photo.
constexpr float kGirlPhoto = 5, kBoyPhoto = 10, kGirlPhotoAgain = 18, kBoyPhotoAgain = 25;

}  // namespace

void Scene1_CarGameController::OnCreated() { FindFamily(); }

void Scene1_CarGameController::OnFirstFrame() {
  Start(StaticParams::AutoFade());
  SeatFamily();
  Start(AnimEffect(zunaController, kGirlPhoto, "photo"));
  Start(AnimEffect(marvikController, kBoyPhoto, "photo"));
  Start(AnimEffect(zunaController, kGirlPhotoAgain, "photo"));
  Start(AnimEffect(marvikController, kBoyPhotoAgain, "photo"));
  if (StaticParams::isSound()) return;
  for (const Ref<SoundSource>& source : FindComponents<SoundSource>()) source->set_enabled(false);
}
