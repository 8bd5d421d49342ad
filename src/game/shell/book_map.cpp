#include "game/shell/book_map.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/helpers.h"
#include "game/shell/sfx.h"
#include "game/shell/static_params.h"

void BookMap::MenuLevelParams::Describe(Schema<MenuLevelParams>& schema) {
  schema.Field("goSceneElement", &MenuLevelParams::goSceneElement).Required();
}

void BookMap::Describe(Schema<BookMap>& schema) {
  schema.Field("isDebug", &BookMap::isDebug);
  schema.Field("mas_levelsSequence", &BookMap::mas_levelsSequence);
  schema.Field("btnBack", &BookMap::btnBack);
  schema.Field("animBook_Menu", &BookMap::animBook_Menu).Required();
  schema.Field("SettingsOverflowHolder", &BookMap::SettingsOverflowHolder);
  schema.Field("finger", &BookMap::finger);
  schema.Field("btnPause", &BookMap::btnPause);
  schema.Field("imgDigitLittlePhoto", &BookMap::imgDigitLittlePhoto);
  schema.Field("zunaController", &BookMap::zunaController);
  schema.Field("marvikController", &BookMap::marvikController);
  schema.Field("mamaController", &BookMap::mamaController);
  schema.Field("papaController", &BookMap::papaController);
}

void BookMap::OnCreated() {
  for (MenuLevelParams& level : mas_levelsSequence) {
    std::string name = level.goSceneElement->name();
    std::erase(name, '_');
    level.levelName = name;
    // The last "_photoPos" of the element and its active descendants, depth first.
    std::vector<SceneObject*> stack{&*level.goSceneElement};
    while (!stack.empty()) {
      SceneObject* each = stack.back();
      stack.pop_back();
      if (each->name().find("_photoPos") != std::string::npos && each->Get<SpriteView>()) {
        level.spriteDefaultPhoto = each->Get<SpriteView>();
      }
      for (int i = each->child_count() - 1; i >= 0; --i) {
        if (each->child(i).active()) stack.push_back(&each->child(i));
      }
    }
    if (const Ref<SceneObject> way = Helpers::Find("Way" + name)) level.currentWayToMe = way->Get<MenuWay>();
  }
  Preferences::SetInt("Scene1", 1);
  mas_sceneButtons = Helpers::FindAll("Scene_");
}

void BookMap::DevineNextLevel(float scaleLoop) {
  for (size_t i = 0; i < mas_levelsSequence.size(); ++i) {
    MenuLevelParams& level = mas_levelsSequence[i];
    const Ref<BoxCollider> collider = level.goSceneElement->Get<BoxCollider>();
    std::optional<float> digit_alpha;
    if (Preferences::GetInt(level.levelName + "_passed") == 1) {
      Log::Info("_passed");
      if (level.spriteDefaultPhoto) level.spriteDefaultPhoto->set_color(kWhite);
      level.isThisLevelPassed = level.isLevelUnlocked = true;
      if (collider) collider->set_enabled(true);
      digit_alpha = 1;
    } else if (Preferences::GetInt(level.levelName) != 1) {
      if (collider) collider->set_enabled(false);
    } else {
      if (level.spriteDefaultPhoto) level.spriteDefaultPhoto->set_color(kWhite.WithAlpha(kNextAlpha));
      level.isThisNextLevel = level.isLevelUnlocked = true;
      if (collider) collider->set_enabled(true);
      Start(Pulse(level.goSceneElement, level.goSceneElement->local_scale().x * scaleLoop));
      digit_alpha = kNextAlpha;
    }
    if (i == 1 && digit_alpha && imgDigitLittlePhoto) imgDigitLittlePhoto->set_color(kWhite.WithAlpha(*digit_alpha));
  }
}

// Back and forth between the photo's size and the target, as often as the loops say.
Steps BookMap::Pulse(Ref<SceneObject> element, float factor) {
  const Vec3 from = element->local_scale(), to(factor, factor, from.z);
  for (int loop = 0; loop < kPulseLoops; ++loop) {
    const Vec3 start = loop % 2 == 0 ? from : to, end = loop % 2 == 0 ? to : from;
    for (float t = 0; t < kPulseSeconds; t += Time::delta()) {
      element->set_local_scale(glm::mix(start, end, t / kPulseSeconds));
      co_await NextFrame();
    }
    element->set_local_scale(end);
  }
}

void BookMap::Way() {
  try {
    ieWayPlay = Start(WayPlay());
  } catch (const std::exception&) {  // The drawing simply does not start.
  }
}

Steps BookMap::WayPlay() {
  for (MenuLevelParams& level : mas_levelsSequence) {
    if (!level.currentWayToMe || (!level.isThisLevelPassed && !level.isThisNextLevel)) continue;
    const Ref<MenuWay> way = level.currentWayToMe;
    way->ShowPath(level.isThisLevelPassed ? 0.01f : 0.1f);
    co_await Until([way] { return !way || !way->isUnlockingNow(); });
    if (!level.isThisLevelPassed) break;
  }
}

void BookMap::HideWay() {
  ieWayPlay.Stop();
  for (MenuLevelParams& level : mas_levelsSequence) {
    if (level.currentWayToMe) level.currentWayToMe->HidePath();
  }
}

void BookMap::TurnColliders(bool state) {
  for (const Ref<SceneObject>& button : mas_sceneButtons) {
    if (!button) continue;
    if (const Ref<BoxCollider> collider = button->Get<BoxCollider>()) collider->set_enabled(state);
  }
}

void BookMap::OnFrame() {
  if (currentMenuState == MenuState::map && Input::PointerWentDown() && !EventSystem::IsPointerOverUi()) {
    Log::Info("map False");
    if (const Hit hit = Physics::AtPointer()) {
      if (isDebug || hit.object()->name().find("Scene_") != std::string::npos) DoLoadLevel(*hit.object());
    }
  }
  if (Input::KeyWentDown(Key::S)) OnKeyS();
}

void BookMap::OnKeyS() {
  animBook_Menu->Play("Close_book_menu");
  TurnColliders(false);
  HideWay();
  currentMenuState = MenuState::mainMenu;
}

void BookMap::DoLoadLevel(SceneObject& rayhit) {
  Start(SelectLevelAnim(&rayhit));
  std::string name = rayhit.name();
  std::erase(name, '_');
  const std::optional<Zuv::Scenes> level = ParseEnum<Zuv::Scenes>(name);
  if (!level || EnumName(*level) != name) return Log::Error("Map: \"{}\" is no level", name);
  Zuv::SceneLoader::SwitchToScene(*level, -1);
  SFX::Play("Кнопка нажималка", 1);
}

Steps BookMap::SelectLevelAnim(Ref<SceneObject> trans) {
  const Vec3 scale = trans->local_scale();
  StepsHandle grow = Start(StaticParams::Scale(trans, Vec3(scale.x + kSelectGrowth, scale.y + kSelectGrowth, 0)));
  co_await Seconds(kSelectSeconds);
  grow.Stop();
  Start(StaticParams::Scale(trans, Vec3(scale.x, scale.y, 0)));
}

void BookMap::InitLayers() {
  StaticParams::SetOrderInLayer("Brulo_papa", 20);
  StaticParams::SetOrderInLayer("Brulo_mama", 40);
  StaticParams::SetOrderInLayer("Zuna", 80);
  StaticParams::SetOrderInLayer("Marvik", 60);
}

bool BookMap::isLevelAllowedToUse(std::string_view levelName) const {
  return Preferences::GetInt(fmt::format("{}_passed", levelName)) == 1 || Preferences::GetInt(levelName) == 1;
}

bool BookMap::GroupWalkCheck() const {
  return std::ranges::any_of(Family(), [](const Ref<PlayerController>& each) { return each && each->WalkCheck(); });
}
