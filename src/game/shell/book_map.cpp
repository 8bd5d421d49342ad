/*
 * Builds the list of levels from the photo frames when the map is created, then keeps their look,
 * colliders and paths in line with the saved progress. DevineNextLevel sets the passed and next
 * flags that WayPlay reads, so it has to run before the paths are drawn. The end of an animation
 * starts the paths if the map is showing, and a tap on a frame goes through DoLoadLevel to the
 * scene switch. The list keeps the order of levelElements, and both the paths and the fare tag
 * depend on that order.
 */
#include "game/shell/book_map.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/family_order.h"
#include "game/shell/helpers.h"
#include "game/shell/menu_way.h"
#include "game/shell/player_controller.h"
#include "game/shell/progress.h"
#include "game/shell/sfx.h"
#include "game/shell/static_params.h"
#include "game/shell/taxi_price.h"
#include "game/toolkit/animator_events.h"

namespace {

using Zuv::SceneLoader;
using Zuv::Scenes;

constexpr std::string_view kLevelMark = "Scene_";
constexpr float kPassedPhoto = 1, kNextPhoto = 50 / 255.f;
constexpr float kPulseSeconds = 0.5f;
// One loop is a single swing, so 100 of them at 0.5 seconds last 50 seconds, and an even count
// ends at the size it began with.
constexpr int kPulseHalves = 100;
constexpr float kFastDots = 0.01f, kSlowDots = 0.1f;
constexpr float kSelectGrowth = 0.1f, kSelectSeconds = 0.1f;

std::string WithoutUnderscores(std::string name) {
  std::erase(name, '_');
  return name;
}

// Upper and lower letters must match too.
std::optional<Scenes> LevelNamed(std::string_view name) {
  const std::optional<Scenes> scene = ParseEnum<Scenes>(name);
  // The parsed value is turned back into its name and compared, so a looser match is refused: if
  // the parser took "scene10" for Scene10, the names would still differ and the answer would be
  // empty.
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

void SetAlpha(const Ref<WorldText>& text, float alpha) {
  if (text) text->set_color(text->color().WithAlpha(alpha));
}

}  // namespace

void BookMap::Describe(Schema<BookMap>& schema) {
  // The back button, the book's animator and the family are used without a null test, so they are
  // required. The digits and the pause button are tested before use and may stay empty.
  schema.Field("levels", &BookMap::levelElements).Required();
  schema.Field("imgDigitLittlePhoto", &BookMap::imgDigitLittlePhoto);
  schema.Field("imgDigitBigPhoto", &BookMap::imgDigitBigPhoto);
  schema.Field("isDebug", &BookMap::isDebug);
  schema.Field("btnBack", &BookMap::btnBack).Required();
  schema.Field("animBook_Menu", &BookMap::animBook_Menu).Required();
  schema.Field("SettingsOverflowHolder", &BookMap::SettingsOverflowHolder);
  schema.Field("btnPause", &BookMap::btnPause);
  schema.Field("zunaController", &BookMap::zunaController).Required();
  schema.Field("marvikController", &BookMap::marvikController).Required();
  schema.Field("mamaController", &BookMap::mamaController).Required();
  schema.Field("papaController", &BookMap::papaController).Required();
  schema.Action("Back", &BookMap::Back);
  schema.Action("BookMiddlePosEvent", &BookMap::BookMiddlePosEvent);
}

void BookMap::OnCreated() {
  for (const Ref<SceneObject>& element : levelElements) {
    MenuLevelParams& level = mas_levelsSequence.emplace_back();
    level.goSceneElement = element;
    // "Scene_3" becomes "Scene3", the key for progress and for the scene, and its path is then
    // looked up as "WayScene3". A level without a path keeps an empty reference, which WayPlay and
    // HideWay test for.
    level.levelName = WithoutUnderscores(element->name());
    level.spriteDefaultPhoto = PhotoOf(*element);
    level.currentWayToMe = Helpers::Find<MenuWay>("Way" + level.levelName);
  }
  // Without this a new player would have no level to open, as DevineNextLevel turns off the
  // collider of a locked one.
  Progress::Unlock("Scene1");
  mas_sceneButtons = Helpers::FindAll(kLevelMark);
  OnAnimatorEvents::OnAnimationEnded += {this, &BookMap::BookOpened};
  OnAnimatorEvents::OnBookPageMiddle += {this, &BookMap::BookMiddlePosEvent};
  PlayerController::OnAnimationEnded += {this, &BookMap::PoseEnded};
}

void BookMap::OnDestroyed() {
  // These events are static and outlive the map, so each subscription made in OnCreated is taken
  // back here.
  OnAnimatorEvents::OnAnimationEnded -= {this, &BookMap::BookOpened};
  OnAnimatorEvents::OnBookPageMiddle -= {this, &BookMap::BookMiddlePosEvent};
  PlayerController::OnAnimationEnded -= {this, &BookMap::PoseEnded};
}

// Bound once, however often the map is enabled.
void BookMap::OnEnabled() { btnBack->OnClick += {this, &BookMap::Back}; }

void BookMap::OnDisabled() {
  if (btnBack) btnBack->OnClick -= {this, &BookMap::Back};
}

void BookMap::OnFrame() {
  // Taps count only while the map is showing, and one that lands on a button of the interface does
  // not also reach a photo behind it.
  if (currentMenuState_ == MenuState::map && Input::PointerWentDown() && !EventSystem::IsPointerOverUi()) {
    Log::Info("{} False", EnumName(currentMenuState_));
    const Hit hit = Physics::AtPointer();
    // With isDebug on, whatever object was hit is tried as a level, and DoLoadLevel then judges
    // its name.
    const bool is_level = hit && (isDebug || hit.object()->name().find(kLevelMark) != std::string::npos);
    // A name that is no level ends the frame's work.
    if (is_level && !DoLoadLevel(hit.object())) return;
  }

  IdleHelp();

  if (Input::KeyWentDown(Key::S)) {
    animBook_Menu->Play("Close_book_menu");
    // Closing the book also ends what belongs to the map: photos stop taking taps, and HideWay
    // stops a path still being drawn. The new state keeps BookOpened from starting the paths again
    // when the closing animation ends.
    TurnColliders(false);
    HideWay();
    currentMenuState_ = MenuState::mainMenu;
  }
}

// Sorts each level into passed, locked or next. A locked one leaves the loop early, so its
// padlock, photo and fare tag stay as they were; the other two share the steps at the end.
void BookMap::DevineNextLevel(float scaleLoop) {
  for (size_t i = 0; i < mas_levelsSequence.size(); ++i) {
    MenuLevelParams& level = mas_levelsSequence[i];
    const Ref<SceneObject>& element = level.goSceneElement;
    const Ref<BoxCollider> collider = element->Get<BoxCollider>();
    const Ref<SceneObject> lock = element->FindBelow("Lock");
    const bool passed = Progress::IsPassed(level.levelName);
    if (passed) {
      Log::Info("_passed");
      // The whole colour: the scene tints every photo the way a locked one looks.
      if (level.spriteDefaultPhoto) level.spriteDefaultPhoto->set_color(kWhite.WithAlpha(kPassedPhoto));
      level.isThisLevelPassed = level.isLevelUnlocked = true;
    } else if (!Progress::IsUnlocked(level.levelName)) {
      if (collider) collider->set_enabled(false);
      continue;
    } else {
      // The next level's photo is faint, at 50/255 or about 0.2 opacity, against 1 for a passed
      // one.
      if (level.spriteDefaultPhoto) level.spriteDefaultPhoto->set_color(kWhite.WithAlpha(kNextPhoto));
      level.isThisNextLevel = level.isLevelUnlocked = true;
      // The target is relative to the present size: a frame at 1 with a scaleLoop of 1.1 pulses
      // between 1 and 1.1. The x scale serves all three axes.
      const float size = element->local_scale().x * scaleLoop;
      tween::Scale(element, Vec3(size, size, size), kPulseSeconds).SetLoops(kPulseHalves, LoopType::Yoyo);
    }
    if (collider) collider->set_enabled(true);
    // Unlocked at a glance: the padlock goes.
    if (lock) lock->set_active(false);
    // The fare's tag has nothing to show until the fare is paid.
    if (i == 1) {
      SetAlpha(imgDigitLittlePhoto, passed ? 1 : 0);
      if (const Ref<SceneObject> tag = element->FindBelow("PriceTagLittle")) tag->set_active(passed);
    }
  }
}

void BookMap::Way() { ieWayPlay = Start(WayPlay()); }

// Draws the paths one after another in level order. With levels 1 and 2 passed and 3 next, the
// first two run with the 0.01 delay, the third with 0.1, and the loop ends there.
Steps BookMap::WayPlay() {
  for (const MenuLevelParams& level : mas_levelsSequence) {
    const Ref<MenuWay> way = level.currentWayToMe;
    if (!level.isThisLevelPassed && !level.isThisNextLevel) continue;
    if (way) {
      // ShowPath works on over several frames, so the next path waits until this one is done.
      way->ShowPath(level.isThisLevelPassed ? kFastDots : kSlowDots);
      while (way->isUnlockingNow()) co_await EndOfFrame();
    }
    if (!level.isThisLevelPassed) break;
  }
  // Reached when the drawing runs to its end. If HideWay stops it midway, the flag keeps its old
  // value.
  isAllowTimerAfterWay = true;
}

void BookMap::HideWay() {
  // The coroutine is stopped before the paths are hidden, otherwise it could go on to show the
  // next one.
  ieWayPlay.Stop();
  for (const MenuLevelParams& level : mas_levelsSequence) {
    if (level.currentWayToMe) level.currentWayToMe->HidePath();
  }
}

// Applies to the objects gathered by name in OnCreated and does not look at progress, unlike
// DevineNextLevel.
void BookMap::TurnColliders(bool state) {
  for (const Ref<SceneObject>& button : mas_sceneButtons) {
    if (!button) continue;
    if (const Ref<BoxCollider> collider = button->Get<BoxCollider>()) collider->set_enabled(state);
  }
}

bool BookMap::DoLoadLevel(Ref<SceneObject> rayhit) {
  // The press is animated before the name is checked, so an object that turns out to be no level
  // still responds to the tap.
  Start(SelectLevelAnim(rayhit));
  const std::string name = WithoutUnderscores(rayhit->name());
  if (!SwitchToLevel(name)) {
    Log::Warning("The map has no level {}", name);
    return false;
  }
  SFX::Play("Кнопка нажималка", 1);
  return true;
}

bool BookMap::SwitchToLevel(std::string_view levelName) {
  const std::optional<Scenes> scene = LevelNamed(levelName);
  if (scene) SceneLoader::SwitchToScene(*scene);
  return scene.has_value();
}

Steps BookMap::SelectLevelAnim(Ref<SceneObject> trans) {
  // The size is read before the growth starts, so the second scaling returns to the true size. The
  // growth is stopped after 0.1 seconds, finished or not, so that the two do not pull at the same
  // scale.
  const Vec3 size = trans->local_scale();
  const StepsHandle grow = Start(StaticParams::Scale(trans, {size.x + kSelectGrowth, size.y + kSelectGrowth, 0}));
  co_await Seconds(kSelectSeconds);
  grow.Stop();
  Start(StaticParams::Scale(trans, {size.x, size.y, 0}));
}

void BookMap::InitLayers() { InitFamilyLayers(); }

bool BookMap::isLevelAllowedToUse(std::string_view levelName) {
  return Progress::IsPassed(levelName) || Progress::IsUnlocked(levelName);
}

bool BookMap::GroupWalkCheck() const {
  // True while at least one of the four is still walking.
  return std::ranges::any_of(family(), [](const Ref<PlayerController>& each) { return each->WalkCheck(); });
}

void BookMap::BookMiddlePosEvent() {
  SFX::Play(kPageSound);
  for (const Ref<PlayerController>& each : family()) each->object().set_active(false);
}

void BookMap::BookOpened() {
  // The event does not say which animation ended, so the state decides whether the paths should
  // start.
  if (currentMenuState_ == MenuState::map) Way();
}

void BookMap::ShowPauseButton() {
  if (btnPause) btnPause->set_active(true);
}

void BookMap::ShowFare() {
  const std::string fare = std::to_string(*TaxiPrice::taxiPrice);
  for (const Ref<WorldText>& digit : {imgDigitLittlePhoto, imgDigitBigPhoto}) {
    // Sets just the text. Whether the small digit can be seen is decided by its alpha in
    // DevineNextLevel.
    if (digit) digit->set_text(fare);
  }
}

std::vector<Ref<PlayerController>> BookMap::family() const {
  return {zunaController, marvikController, mamaController, papaController};
}
