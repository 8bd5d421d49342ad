/*
 * Steps that story scenes share: finding the family, moving them as a group, celebrating, and
 * running the car and the banner. FindFamily has to come first, because the other family methods
 * use the controllers it stores. FadeIn and Celebrate are coroutines that take time, while methods
 * such as Cheer and TakePhoto start their effects and return at once.
 */
#include "game/toolkit/story_scene.h"

#include "engine/animation/animator.h"
#include "framework/audio/audio_controller_base.h"
#include "game/shell/sfx.h"
#include "game/shell/static_params.h"
#include "game/toolkit/story_steps.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr float kFadeInSeconds = 1.2f;
constexpr float kCelebrationSeconds = 2.5f;
constexpr float kEngineVolume = 0.5f;
constexpr std::string_view kEngine = "CarMove";

}  // namespace

// Only the girl's object name varies; the other three names are fixed.
void StoryScene::FindFamily(std::string_view girl) {
  zunaController = Require<PlayerController>(girl);
  marvikController = Require<PlayerController>("Marvik");
  mamaController = Require<PlayerController>("Brulo_mama");
  papaController = Require<PlayerController>("Brulo_papa");
}

void StoryScene::SortFamily(FamilyOrders orders) {
  StaticParams::SetOrderInLayer(zunaController->object(), orders.girl);
  StaticParams::SetOrderInLayer(marvikController->object(), orders.boy);
  StaticParams::SetOrderInLayer(mamaController->object(), orders.mother);
  StaticParams::SetOrderInLayer(papaController->object(), orders.father);
}

void StoryScene::SeatFamily() {
  for (const Ref<PlayerController>& member : family()) member->Sit();
}

// True while at least one member is still walking, so FamilyArrival ends with the last of them.
bool StoryScene::GroupWalkCheck() const {
  return std::ranges::any_of(family(), [](const Ref<PlayerController>& member) { return member->WalkCheck(); });
}

// The fade runs alongside, and the wait is a fixed 1.2 seconds that is not tied to the fade's end.
Steps StoryScene::FadeIn() {
  Start(StaticParams::AutoFade());
  co_await Seconds(kFadeInSeconds);
}

Wait StoryScene::FamilyArrival() const {
  // The condition holds `this`, so the scene must outlive the wait.
  return While([this] { return GroupWalkCheck(); });
}

void StoryScene::Cheer() {
  // Started without waiting, so that all the members cheer together.
  for (const Ref<PlayerController>& member : family()) Start(JoyEffect(member));
}

Steps StoryScene::Celebrate() {
  HideBanner();
  Cheer();
  StaticParams::PushEffectFireworks();
  // Gives the effects 2.5 seconds before the caller goes on, whether or not they have finished.
  co_await Seconds(kCelebrationSeconds);
}

void StoryScene::TakePhoto(Zuv::Scenes passed, Zuv::Scenes unlocked) {
  HideBanner();
  // The scenes are passed as the text of their enumerators, so renaming one changes what Photo
  // receives.
  Start(StaticParams::Photo(std::string(EnumName(passed)), std::string(EnumName(unlocked))));
}

void StoryScene::StartEngine(const Ref<SceneObject>& car) {
  SFX::PlayLoop(kEngine, kEngineVolume);
  car->Get<Animator>()->Play("drive");
}

// Stops the loop by the same name that StartEngine plays it under.
void StoryScene::StopEngine() { SFX::StopLoop(kEngine); }

void StoryScene::StopCar(const Ref<SceneObject>& car) {
  car->Get<Animator>()->set_enabled(false);
  // A car may lack an "Exhaust" child, but it must have an Animator.
  if (const Ref<SceneObject> puff = car->FindBelow("Exhaust")) puff->set_active(false);
  StopEngine();
}

void StoryScene::ShowBanner() { Zuv::AdsManager::ShowSmallBanner(BannerPosition::Undefined); }

void StoryScene::HideBanner() { Zuv::AdsManager::HideSmallBanner(); }

void StoryScene::SetMusicVolume(float volume) { Zuv::Audio::AudioControllerBase::SetMusicVolume(volume, false); }
