/*
 * Uses the questions that the loader puts to offers to set the screen's sleep timeout as scenes
 * change. TryShow answers Skipped in every case, so it never redirects a transition.
 */
#include "framework/scenes/sleepless_scene_offer.h"

#include "engine/device/screen.h"
#include "framework/scenes/scenes.h"

namespace Zuv::SceneManagement {

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  constexpr int kUsualSeconds = 60;
  Screen::set_sleep_timeout(neverSleep ? Screen::kNeverSleep : kUsualSeconds);
}

bool SleeplessSceneBaseOffer::IsEmpty() {
  // A screen that never sleeps is set here once; the offer then counts as empty and is not
  // registered.
  if (IsNeverSleepScreen()) SetSleepTimeout(true);
  return IsNeverSleepScreen() || ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (ScenesList().empty()) SetSleepTimeout(false);
  return !ScenesList().empty();
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

SleeplessSceneOffer::SleeplessSceneOffer() {
  Utils::Add(sleepless_scenes_, Scenes::MainMenu);
  // The loop follows the order of the enum, so Scene1_End and Scene3Lift are included, as is a
  // value later inserted in between.
  for (int level = static_cast<int>(Scenes::Scene1); level <= static_cast<int>(Scenes::Scene12); ++level) {
    Utils::Add(sleepless_scenes_, Scenes{level});
  }
}

}  // namespace Zuv::SceneManagement
