/*
 * Drives the open book map: it points out the next level, starts it for a child who waits, and
 * plays the return from a level. OnFirstFrame starts three routines that run side by side:
 * StartPressed for the timed opening, WayPlay for the paths and SetSceneReturn for the photo of
 * the level just left. SetSceneReturn goes on only when sIsReturnPhotoNeed is set, finds its
 * objects by the name in sScenePhotoName, and after the last level hands over to FinalEffect. That
 * closes the book, poses the family and leaves for ButtonMenu.
 */
#include "game/shell/menu_scene_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/ui_button.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/helpers.h"
#include "game/shell/player_controller.h"
#include "game/shell/progress.h"
#include "game/shell/sfx.h"
#include "game/shell/static_params.h"
#include "game/shell/taxi_price.h"
#include "game/toolkit/animator_events.h"
#include "services/ads/ads_manager.h"

namespace {

using Zuv::SceneManagement::SceneLoaderBase;

constexpr std::string_view kLastLevel = "Scene12";
constexpr float kPulseGrowth = 1.1f;
constexpr float kOpeningSeconds = 0.5f, kPathsAfterOpeningSeconds = 0.7f;

// The photo's flight into the book.
constexpr int kPhotoRaise = 200, kPhotoFlightRaise = 100;
constexpr float kPhotoShownSeconds = 1, kPhotoMoveSpeed = 10, kPhotoScaleSpeed = 8, kPhotoHiddenAfter = 2;

// The last photo of the game: the book closes, the camera comes close to its cover, and the family runs in from the
// sides onto the cover's beach and poses. The girl starts in the middle; the others are beyond the screen.
constexpr float kFamilyGathersSeconds = 2.3f, kBookClosesSeconds = 2, kRunSeconds = 2;
constexpr float kCloseZoom = 3.6f, kCloseY = -1, kCameraSeconds = 2;
constexpr float kSplashSeconds = 0.1f, kAfterSplashSeconds = 1;
constexpr float kShutterVolume = 0.3f;
const Vec2 kGirlStart{-0.49462f, -3.2f}, kBoyStart{9.2f, -3.2f};
const Vec2 kMotherStart{-9.5f, -3}, kFatherStart{9.6f, -3};

// Its sprites and its texts, so that the fare stays on its photo.
void RaiseOrders(const Ref<SceneObject>& photo, int offset) {
  StaticParams::SetOrderInLayer(photo, offset);
  // The offsets add up over repeated calls: a text of order 5 goes to 205 when the photo is first
  // shown and to 305 for the flight.
  for (const Ref<WorldText>& text : photo->GetAllBelow<WorldText>(Among::All)) text->set_order(text->order() + offset);
}

}  // namespace

void MenuSceneController::Describe(Schema<MenuSceneController>& schema) {
  schema.Inherit<BookMap>();
  schema.Field("animFoto", &MenuSceneController::animFoto).Required();
  schema.Field("finger", &MenuSceneController::finger).Required();
  schema.Field("toyCar", &MenuSceneController::toyCar);
}

void MenuSceneController::OnCreated() {
  *Instance = Ref<MenuSceneController>(this);
  BookMap::OnCreated();
  currentMenuState_ = MenuState::map;
  // The event is static and outlives this map, so OnDestroyed has to take the handler off again.
  OnAnimatorEvents::OnBookOpened += {this, &MenuSceneController::ShowPauseButton};
  curCamera = Get<Camera>();
  // The growth is 1 for now; StartPressed calls this again with 1.1 once the opening wait is over.
  DevineNextLevel(1);
}

void MenuSceneController::OnDestroyed() {
  // Emptied only while it still points here, so that a map which has registered since keeps its
  // place.
  if (Instance->get() == this) *Instance = nullptr;
  OnAnimatorEvents::OnBookOpened -= {this, &MenuSceneController::ShowPauseButton};
  BookMap::OnDestroyed();
}

void MenuSceneController::OnFirstFrame() {
  Start(StartPressed());
  ShowFare();
  InitLayers();
  HideWay();
  Start(WayPlay());
  TurnColliders(false);
  Start(SetSceneReturn());
}

// Counts the waiting time and acts at two marks: past 2 seconds the finger shows on the next
// level, past 10 that level starts. While the test below holds the help back, mapTimer stands
// still but keeps its value.
void MenuSceneController::IdleHelp() {
  // A level tapped a moment before the automatic start is on its way already.
  if (!isAllowTimerAfterWay || Progress::IsGameCompleted() || SceneLoaderBase::IsLoadingLevel()) return;
  mapTimer += Time::delta();
  if (mapTimer > kAutoStartSeconds) {
    for (const MenuLevelParams& level : mas_levelsSequence) {
      if (!level.isThisNextLevel) continue;
      Log::Info("mas_levelsSequence[i].levelName");
      Start(SelectLevelAnim(level.goSceneElement));
      SwitchToLevel(level.levelName);
      // Back at 0, the timer no longer passes the finger's test below in this same frame.
      mapTimer = 0;
    }
  }
  if (mapTimer > kFingerSeconds) {
    for (const MenuLevelParams& level : mas_levelsSequence) {
      if (!level.isThisNextLevel) continue;
      // Set again on each frame past the mark, so the finger stays on the level even if the
      // level's object moves.
      finger->set_xy(level.goSceneElement->xy());
      finger->set_active(true);
    }
  }
}

// Leaves the scene altogether; the book is not closed first.
void MenuSceneController::Back() { SceneLoaderBase::SwitchToScene("ButtonMenu"); }

Steps MenuSceneController::StartPressed() {
  co_await Seconds(kOpeningSeconds);
  currentMenuState_ = MenuState::map;
  DevineNextLevel(kPulseGrowth);
  co_await Seconds(kPathsAfterOpeningSeconds);
  Start(WayPlay());
  ShowPauseButton();
}

// Shows the photo of the level just left for a second, then lets it fly into its frame. The
// level's name leads to both objects: Scene2 gives Scene2_isPhoto for the photo and
// Scene2_photoPos for the frame. Either one missing throws.
Steps MenuSceneController::SetSceneReturn() {
  if (!*sIsReturnPhotoNeed) co_return;
  Start(WayPlay());
  ShowPauseButton();
  TurnColliders(false);
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(false);
  animFoto->object().set_active(true);
  // A copy, because the name is needed after the wait and the slot itself is cleared at the end.
  const std::string name = *sScenePhotoName;
  if (name == "Scene2") {
    Log::Info("TAXI PRICE = {}", *TaxiPrice::taxiPrice);
    ShowFare();
  }
  animFoto->Play("PhotoEnd");
  const Ref<SceneObject> photo = Helpers::Find(name + "_isPhoto");
  if (!photo) throw std::runtime_error(fmt::format("The map has no photo {}_isPhoto", name));
  photo->set_active(true);
  RaiseOrders(photo, kPhotoRaise);
  Way();
  co_await Seconds(kPhotoShownSeconds);

  const Ref<SceneObject> target = Helpers::Find(name + "_photoPos");
  if (!target) throw std::runtime_error(fmt::format("The map has no frame {}_photoPos", name));
  RaiseOrders(photo, kPhotoFlightRaise);
  // Turning, moving and scaling run at the same time, and this routine doesn't wait for them to
  // finish.
  Start(StaticParams::Rotate(photo, target));
  Start(StaticParams::MoveToCorrectPlace(photo, target, kPhotoMoveSpeed));
  Start(StaticParams::Scale(photo, Vec3(1), kPhotoScaleSpeed));
  // The 2 seconds count from the start of the flight, not from the arrival, so the photo is gone
  // about 3 seconds after it first appeared.
  Start(DisablePhoto(kPhotoHiddenAfter, photo));
  *sIsReturnPhotoNeed = false;
  Log::Info("sScenePhotoName {}", name);
  if (name == kLastLevel) {
    btnBack->object().set_active(false);
    if (toyCar) toyCar->set_active(false);
    // The banner stays away until the camera has moved back at the end of FinalEffect.
    Zuv::AdsManager::HideSmallBanner();
    Start(FinalEffect());
  }
  sScenePhotoName->clear();
  // After the last level FinalEffect is under way alongside, and sets the state to mainMenu itself
  // once its first 2.3 seconds are over.
  currentMenuState_ = MenuState::map;
  Start(WayPlay());
}

Steps MenuSceneController::DisablePhoto(float del, Ref<SceneObject> go) {
  co_await Seconds(del);
  go->set_active(false);
}

// The closing scene, as one timed sequence: place the family, close the book while the camera
// comes closer, let everyone run in, take the photo, then undo the camera and the parents and
// change the scene.
Steps MenuSceneController::FinalEffect() {
  const Ref<Animator> girl = zunaController->animPlayer();
  // With root motion on, the girl's clips could move her away from the places set here. It is
  // turned on again before the scene changes.
  girl->set_root_motion(false);
  const std::pair<Ref<PlayerController>, Vec2> starts[] = {{zunaController, kGirlStart},
                                                           {marvikController, kBoyStart},
                                                           {mamaController, kMotherStart},
                                                           {papaController, kFatherStart}};
  for (const auto& [character, start] : starts) {
    // Off the page, the characters no longer move or vanish with it when the book closes.
    character->object().set_parent(nullptr);
    character->object().set_position(Vec3(start, 0));
  }
  TurnColliders(false);
  co_await Seconds(kFamilyGathersSeconds);

  animBook_Menu->Play("Close_book_menu 1");
  SFX::Play(kPageSound);
  if (btnPause) btnPause->set_active(false);
  TurnColliders(false);
  HideWay();
  currentMenuState_ = MenuState::mainMenu;
  const Ref<SceneObject> camera = curCamera->object();
  // Read before the tweens start, since these are the values that the camera returns to at the
  // end.
  const float far_size = curCamera->size(), far_y = camera->position().y;
  tween::Zoom(curCamera, kCloseZoom, kCameraSeconds);
  tween::MoveY(camera, kCloseY, kCameraSeconds);
  // As long as the camera's own 2 seconds, so the run begins when the close view is reached.
  co_await Seconds(kBookClosesSeconds);

  for (const std::string_view side : {"PageSideLeft", "PageSideRight"}) Helpers::Find(side)->set_active(true);
  for (const Ref<PlayerController>& each : family()) each->object().set_active(true);
  girl->set_root_motion(false);
  girl->Play("zunnafinal");
  for (const Ref<PlayerController>& each : {marvikController, mamaController, papaController}) {
    // The type has to be set before Walk, because each frame of a walk raises the animator bool
    // named after it. The girl keeps the type she has.
    each->WalkSetWalkAnimType(WalkAnimType::Run);
    each->animPlayer()->SetBool("final", true);
  }
  // The girl and the boy change places here: each runs to the spot that the other has on the
  // cover.
  marvikController->Walk("Way_Zuna1");
  mamaController->Walk("Way_mama1");
  papaController->Walk("Way_papa1");
  zunaController->Walk("Way_Marvik1");
  // A least time for the run: the condition below isn't looked at before it has passed.
  co_await Seconds(kRunSeconds);

  // The photo waits for the whole family: the girl, who has the shortest way, strikes her pose first.
  co_await Until([this] { return shotdone && !GroupWalkCheck(); });

  for (const Ref<PlayerController>& each : {marvikController, mamaController, papaController}) {
    // Freezes the three in their poses for the picture; the girl's animator stays on.
    each->animPlayer()->set_enabled(false);
  }
  const Ref<SceneObject> splash = Helpers::Find("SplashPhoto");
  splash->set_active(true);
  SFX::Play("звук фотоаппарата", kShutterVolume);
  co_await Seconds(kSplashSeconds);

  splash->set_active(false);
  co_await Seconds(kAfterSplashSeconds);

  tween::MoveY(camera, far_y, kCameraSeconds).OnComplete([] { Zuv::AdsManager::ShowSmallBanner(); });
  tween::Zoom(curCamera, far_size, kCameraSeconds);
  for (const std::string_view side : {"PageSideLeft", "PageSideRight"}) Helpers::Find(side)->set_active(false);
  girl->set_root_motion(true);
  // Searched below the book itself, so that it is this book's page that takes the family back.
  const Ref<SceneObject> book_page = animBook_Menu->object().FindBelow("List_1");
  for (const Ref<PlayerController>& each : family()) each->object().set_parent(book_page);
  SceneLoaderBase::SwitchToScene("ButtonMenu");
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(true);
}
