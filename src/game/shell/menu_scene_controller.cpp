#include "game/shell/menu_scene_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/family_order.h"
#include "game/shell/helpers.h"
#include "game/shell/menu_way.h"
#include "game/shell/player_controller.h"
#include "game/shell/progress.h"
#include "game/shell/sfx.h"
#include "game/shell/static_params.h"
#include "game/shell/taxi_price.h"
#include "game/toolkit/animator_events.h"
#include "services/ads/ads_manager.h"

namespace {

using Zuv::SceneLoader;
using Zuv::Scenes;
using Zuv::SceneManagement::SceneLoaderBase;

constexpr std::string_view kLevelMark = "Scene_", kLastLevel = "Scene12";
constexpr float kPassedPhoto = 1, kNextPhoto = 50 / 255.f;
constexpr float kPulseSeconds = 0.5f, kPulseGrowth = 1.1f;
constexpr int kPulseHalves = 100;
constexpr float kOpeningSeconds = 0.5f, kPathsAfterOpeningSeconds = 0.7f;
constexpr float kFastDots = 0.01f, kSlowDots = 0.1f;
constexpr float kSelectGrowth = 0.1f, kSelectSeconds = 0.1f;

// The photo's flight into the book.
constexpr int kPhotoRaise = 200, kPhotoFlightRaise = 100;
constexpr float kPhotoShownSeconds = 1, kPhotoMoveSpeed = 10, kPhotoScaleSpeed = 8, kPhotoHiddenAfter = 2;

// The last photo of the game: the book closes, the camera comes close to its cover, and the family runs in from the
// sides onto the cover's beach and poses. The girl starts in the middle; the others are beyond the screen.
constexpr float kFamilyGathersSeconds = 2.3f, kBookClosesSeconds = 2, kRunSeconds = 2;
constexpr float kCloseZoom = 3.6f, kCloseY = -1, kCameraSeconds = 2;
constexpr float kSplashSeconds = 0.1f, kAfterSplashSeconds = 1;
constexpr float kShutterVolume = 0.3f;
constexpr std::string_view kPageSound = "открывает книги, дает деньги";
const Vec2 kGirlStart{-0.49462f, -3.2f}, kBoyStart{9.2f, -3.2f};
const Vec2 kMotherStart{-9.5f, -3}, kFatherStart{9.6f, -3};

std::string WithoutUnderscores(std::string name) {
  std::erase(name, '_');
  return name;
}

// Upper and lower letters must match too.
std::optional<Scenes> LevelNamed(std::string_view name) {
  const std::optional<Scenes> scene = ParseEnum<Scenes>(name);
  if (!scene || EnumName(*scene) != name) return std::nullopt;
  return scene;
}

// The element itself and its active descendants, depth first; the last that matches.
Ref<SpriteView> PhotoOf(SceneObject& element) {
  Ref<SpriteView> photo;
  element.ForEach(Among::Active, [&](SceneObject& each) {
    if (each.name().find("_photoPos") == std::string::npos) return;
    if (const Ref<SpriteView> sprite = each.Get<SpriteView>()) photo = sprite;
  });
  return photo;
}

// Its sprites and its texts, so that the fare stays on its photo.
void RaiseOrders(const Ref<SceneObject>& photo, int offset) {
  StaticParams::SetOrderInLayer(photo, offset);
  for (const Ref<WorldText>& text : photo->GetAllBelow<WorldText>(Among::All)) text->set_order(text->order() + offset);
}

void SetAlpha(const Ref<WorldText>& text, float alpha) {
  if (text) text->set_color(text->color().WithAlpha(alpha));
}

}  // namespace

void MenuSceneController::Describe(Schema<MenuSceneController>& schema) {
  schema.Field("levels", &MenuSceneController::levelElements).Required();
  schema.Field("imgDigitLittlePhoto", &MenuSceneController::imgDigitLittlePhoto);
  schema.Field("imgDigitBigPhoto", &MenuSceneController::imgDigitBigPhoto);
  schema.Field("isDebug", &MenuSceneController::isDebug);
  schema.Field("btnBack", &MenuSceneController::btnBack).Required();
  schema.Field("animBook_Menu", &MenuSceneController::animBook_Menu).Required();
  schema.Field("animFoto", &MenuSceneController::animFoto).Required();
  schema.Field("SettingsOverflowHolder", &MenuSceneController::SettingsOverflowHolder);
  schema.Field("finger", &MenuSceneController::finger).Required();
  schema.Field("btnPause", &MenuSceneController::btnPause);
  schema.Field("toyCar", &MenuSceneController::toyCar);
  schema.Field("zunaController", &MenuSceneController::zunaController).Required();
  schema.Field("marvikController", &MenuSceneController::marvikController).Required();
  schema.Field("mamaController", &MenuSceneController::mamaController).Required();
  schema.Field("papaController", &MenuSceneController::papaController).Required();
  schema.Action("Back", &MenuSceneController::Back);
  schema.Action("BookMiddlePosEvent", &MenuSceneController::BookMiddlePosEvent);
}

void MenuSceneController::OnCreated() {
  *Instance = Ref<MenuSceneController>(this);
  currentMenuState_ = MenuState::map;
  for (const Ref<SceneObject>& element : levelElements) {
    MenuLevelParams& level = mas_levelsSequence.emplace_back();
    level.goSceneElement = element;
    level.levelName = WithoutUnderscores(element->name());
    level.spriteDefaultPhoto = PhotoOf(*element);
    level.currentWayToMe = Helpers::Find<MenuWay>("Way" + level.levelName);
  }
  Progress::Unlock("Scene1");
  mas_sceneButtons = Helpers::FindAll(kLevelMark);
  OnAnimatorEvents::OnAnimationEnded += {this, &MenuSceneController::BookOpened};
  OnAnimatorEvents::OnBookOpened += {this, &MenuSceneController::ShowPauseButton};
  OnAnimatorEvents::OnBookPageMiddle += {this, &MenuSceneController::BookMiddlePosEvent};
  PlayerController::OnAnimationEnded += {this, &MenuSceneController::PoseEnded};
  curCamera = Get<Camera>();
  DevineNextLevel(1);
}

void MenuSceneController::OnEnabled() { btnBack->OnClick += {this, &MenuSceneController::Back}; }

void MenuSceneController::OnDisabled() {
  if (btnBack) btnBack->OnClick -= {this, &MenuSceneController::Back};
}

void MenuSceneController::OnDestroyed() {
  if (Instance->get() == this) *Instance = nullptr;
  OnAnimatorEvents::OnAnimationEnded -= {this, &MenuSceneController::BookOpened};
  OnAnimatorEvents::OnBookOpened -= {this, &MenuSceneController::ShowPauseButton};
  OnAnimatorEvents::OnBookPageMiddle -= {this, &MenuSceneController::BookMiddlePosEvent};
  PlayerController::OnAnimationEnded -= {this, &MenuSceneController::PoseEnded};
}

void MenuSceneController::OnFirstFrame() {
  Start(StartPressed());
  ShowFare();
  InitLayers();
  for (const MenuLevelParams& level : mas_levelsSequence) {
    if (level.currentWayToMe) level.currentWayToMe->HidePath();
  }
  Start(WayPlay());
  TurnColliders(false);
  Start(SetSceneReturn());
}

void MenuSceneController::OnFrame() {
  if (currentMenuState_ == MenuState::map && Input::PointerWentDown() && !EventSystem::IsPointerOverUi()) {
    Log::Info("{} {}", EnumName(currentMenuState_), false);
    const Hit hit = Physics::AtPointer();
    const bool is_level = hit && (isDebug || hit.object()->name().find(kLevelMark) != std::string::npos);
    // A name that is no level ends the frame's work.
    if (is_level && !DoLoadLevel(hit.object())) return;
  }

  if (isAllowTimerAfterWay && !Progress::IsGameCompleted()) {
    mapTimer += Time::delta();
    if (mapTimer > kAutoStartSeconds) {
      for (const MenuLevelParams& level : mas_levelsSequence) {
        if (!level.isThisNextLevel) continue;
        Log::Info("mas_levelsSequence[i].levelName");
        Start(SelectLevelAnim(level.goSceneElement));
        if (const std::optional<Scenes> scene = LevelNamed(level.levelName)) SceneLoader::SwitchToScene(*scene);
        mapTimer = 0;
      }
    }
    if (mapTimer > kFingerSeconds) {
      for (const MenuLevelParams& level : mas_levelsSequence) {
        if (!level.isThisNextLevel) continue;
        finger->set_xy(level.goSceneElement->xy());
        finger->set_active(true);
      }
    }
  }

  if (Input::KeyWentDown(Key::S)) {
    animBook_Menu->Play("Close_book_menu");
    TurnColliders(false);
    HideWay();
    currentMenuState_ = MenuState::mainMenu;
  }
}

void MenuSceneController::DevineNextLevel(float scaleLoop) {
  for (size_t i = 0; i < mas_levelsSequence.size(); ++i) {
    MenuLevelParams& level = mas_levelsSequence[i];
    const Ref<SceneObject>& element = level.goSceneElement;
    const Ref<BoxCollider> collider = element->Get<BoxCollider>();
    const Ref<SceneObject> lock = element->FindBelow("Lock");
    std::optional<float> fare_alpha;
    if (Progress::IsPassed(level.levelName)) {
      Log::Info("_passed");
      if (level.spriteDefaultPhoto) level.spriteDefaultPhoto->set_alpha(kPassedPhoto);
      level.isThisLevelPassed = level.isLevelUnlocked = true;
      fare_alpha = kPassedPhoto;
    } else if (!Progress::IsUnlocked(level.levelName)) {
      if (collider) collider->set_enabled(false);
      continue;
    } else {
      if (level.spriteDefaultPhoto) level.spriteDefaultPhoto->set_alpha(kNextPhoto);
      level.isThisNextLevel = level.isLevelUnlocked = true;
      const float size = element->local_scale().x * scaleLoop;
      tween::Scale(element, Vec3(size, size, size), kPulseSeconds).SetLoops(kPulseHalves, LoopType::Yoyo);
      fare_alpha = kNextPhoto;
    }
    if (collider) collider->set_enabled(true);
    // Unlocked at a glance: the padlock goes.
    if (lock) lock->set_active(false);
    if (i == 1) SetAlpha(imgDigitLittlePhoto, *fare_alpha);
  }
}

void MenuSceneController::Way() { ieWayPlay = Start(WayPlay()); }

Steps MenuSceneController::WayPlay() {
  for (const MenuLevelParams& level : mas_levelsSequence) {
    const Ref<MenuWay> way = level.currentWayToMe;
    if (!level.isThisLevelPassed && !level.isThisNextLevel) continue;
    if (way) {
      way->ShowPath(level.isThisLevelPassed ? kFastDots : kSlowDots);
      while (way->isUnlockingNow()) co_await EndOfFrame();
    }
    if (!level.isThisLevelPassed) break;
  }
  isAllowTimerAfterWay = true;
}

void MenuSceneController::HideWay() {
  ieWayPlay.Stop();
  for (const MenuLevelParams& level : mas_levelsSequence) {
    if (level.currentWayToMe) level.currentWayToMe->HidePath();
  }
}

void MenuSceneController::TurnColliders(bool state) {
  for (const Ref<SceneObject>& button : mas_sceneButtons) {
    if (!button) continue;
    if (const Ref<BoxCollider> collider = button->Get<BoxCollider>()) collider->set_enabled(state);
  }
}

bool MenuSceneController::DoLoadLevel(Ref<SceneObject> rayhit) {
  Start(SelectLevelAnim(rayhit));
  const std::string name = WithoutUnderscores(rayhit->name());
  const std::optional<Scenes> scene = LevelNamed(name);
  if (!scene) {
    Log::Warning("The map has no level {}", name);
    return false;
  }
  SceneLoader::SwitchToScene(*scene);
  SFX::Play("Кнопка нажималка", 1);
  return true;
}

Steps MenuSceneController::SelectLevelAnim(Ref<SceneObject> trans) {
  const Vec3 size = trans->local_scale();
  const StepsHandle grow = Start(StaticParams::Scale(trans, {size.x + kSelectGrowth, size.y + kSelectGrowth, 0}));
  co_await Seconds(kSelectSeconds);
  grow.Stop();
  Start(StaticParams::Scale(trans, {size.x, size.y, 0}));
}

void MenuSceneController::Back() { SceneLoaderBase::SwitchToScene("ButtonMenu"); }

void MenuSceneController::InitLayers() { InitFamilyLayers(); }

Steps MenuSceneController::StartPressed() {
  co_await Seconds(kOpeningSeconds);
  currentMenuState_ = MenuState::map;
  DevineNextLevel(kPulseGrowth);
  co_await Seconds(kPathsAfterOpeningSeconds);
  Start(WayPlay());
  ShowPauseButton();
}

bool MenuSceneController::isLevelAllowedToUse(std::string_view levelName) {
  return Progress::IsPassed(levelName) || Progress::IsUnlocked(levelName);
}

bool MenuSceneController::GroupWalkCheck() const {
  return std::ranges::any_of(family(), [](const Ref<PlayerController>& each) { return each->WalkCheck(); });
}

void MenuSceneController::BookMiddlePosEvent() {
  SFX::Play(kPageSound);
  for (const Ref<PlayerController>& each : family()) each->object().set_active(false);
}

void MenuSceneController::BookOpened() {
  if (currentMenuState_ == MenuState::map) Way();
}

void MenuSceneController::ShowPauseButton() {
  if (btnPause) btnPause->set_active(true);
}

void MenuSceneController::ShowFare() {
  const std::string fare = std::to_string(*TaxiPrice::taxiPrice);
  for (const Ref<WorldText>& digit : {imgDigitLittlePhoto, imgDigitBigPhoto}) {
    if (digit) digit->set_text(fare);
  }
}

std::vector<Ref<PlayerController>> MenuSceneController::family() const {
  return {zunaController, marvikController, mamaController, papaController};
}

Steps MenuSceneController::SetSceneReturn() {
  if (!*sIsReturnPhotoNeed) co_return;
  Start(WayPlay());
  ShowPauseButton();
  TurnColliders(false);
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(false);
  animFoto->object().set_active(true);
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
  Start(StaticParams::Rotate(photo, target));
  Start(StaticParams::MoveToCorrectPlace(photo, target, kPhotoMoveSpeed));
  Start(StaticParams::Scale(photo, Vec3(1), kPhotoScaleSpeed));
  Start(DisablePhoto(kPhotoHiddenAfter, photo));
  *sIsReturnPhotoNeed = false;
  Log::Info("sScenePhotoName {}", name);
  if (name == kLastLevel) {
    btnBack->object().set_active(false);
    if (toyCar) toyCar->set_active(false);
    Zuv::AdsManager::HideSmallBanner();
    Start(FinalEffect());
  }
  sScenePhotoName->clear();
  currentMenuState_ = MenuState::map;
  Start(WayPlay());
}

Steps MenuSceneController::DisablePhoto(float del, Ref<SceneObject> go) {
  co_await Seconds(del);
  go->set_active(false);
}

Steps MenuSceneController::FinalEffect() {
  const Ref<Animator> girl = zunaController->animPlayer();
  girl->set_root_motion(false);
  const std::pair<Ref<PlayerController>, Vec2> starts[] = {{zunaController, kGirlStart},
                                                           {marvikController, kBoyStart},
                                                           {mamaController, kMotherStart},
                                                           {papaController, kFatherStart}};
  for (const auto& [character, start] : starts) {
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
  const float far_size = curCamera->size(), far_y = camera->position().y;
  tween::Zoom(curCamera, kCloseZoom, kCameraSeconds);
  tween::MoveY(camera, kCloseY, kCameraSeconds);
  co_await Seconds(kBookClosesSeconds);

  for (const std::string_view side : {"PageSideLeft", "PageSideRight"}) Helpers::Find(side)->set_active(true);
  for (const Ref<PlayerController>& each : family()) each->object().set_active(true);
  girl->set_root_motion(false);
  girl->Play("zunnafinal");
  for (const Ref<PlayerController>& each : {marvikController, mamaController, papaController}) {
    each->WalkSetWalkAnimType(WalkAnimType::Run);
    each->animPlayer()->SetBool("final", true);
  }
  marvikController->Walk("Way_Zuna1");
  mamaController->Walk("Way_mama1");
  papaController->Walk("Way_papa1");
  zunaController->Walk("Way_Marvik1");
  co_await Seconds(kRunSeconds);

  // The photo waits for the whole family: the girl, who has the shortest way, strikes her pose first.
  co_await Until([this] { return shotdone && !GroupWalkCheck(); });

  for (const Ref<PlayerController>& each : {marvikController, mamaController, papaController}) {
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
  const Ref<SceneObject> book_page = animBook_Menu->object().FindBelow("List_1");
  for (const Ref<PlayerController>& each : family()) each->object().set_parent(book_page);
  SceneLoaderBase::SwitchToScene("ButtonMenu");
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(true);
}
