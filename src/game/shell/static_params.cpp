#include "game/shell/static_params.h"

#include "engine/animation/animator.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/helpers.h"
#include "game/shell/menu_scene_controller.h"
#include "game/shell/player_controller.h"
#include "game/shell/sfx.h"
#include "game/shell/sound_effects_controller.h"
#include "game/toolkit/drag/drag_piece.h"

namespace {

constexpr float kOpaque = 255, kFadeRate = 220;
constexpr int kFadeCanvasOrder = 10000;
constexpr float kShutterVolume = 0.3f, kPhotoSeconds = 1;
constexpr float kFireworksDepth = 10;
constexpr float kHomeSpeed = 5, kHomeWithin = 0.05f;
constexpr int kHomeOrder = 1;

std::vector<Ref<SpriteView>> SpritesOf(const Ref<SceneObject>& object) {
  return object ? object->GetAllBelow<SpriteView>(Among::All) : std::vector<Ref<SpriteView>>{};
}

Ref<SceneObject> FindActiveFirst(std::string_view name) {
  const Ref<SceneObject> active = FindObject(name);
  return active ? active : Helpers::Find(name);
}

Steps Glide(Ref<SceneObject> object, std::function<Vec2()> target, float speed, float within) {
  do {
    object->set_position(Lerp(object->xy(), target(), speed * Time::delta()));
    co_await EndOfFrame();
  } while (Distance(object->xy(), target()) > within);
}

void ShowPhoto() {
  // The photo is of the holiday, not of the screen: the level's buttons leave the picture.
  if (const Ref<SceneObject> buttons = FindObject("LevelButtons", Among::All)) buttons->set_active(false);
  const Ref<Animator> photo = Require<Animator>("Foto", Among::All);
  photo->object().set_active(true);
  photo->Play("Foto");
}

}  // namespace

Steps StaticParams::AutoFade() {
  const Ref<UiImage> cover = Require<UiImage>("AutoFade", Among::All);
  cover->object().set_active(true);
  for (float fade = kOpaque; fade > 0;) {
    fade = MoveTowards(fade, 0, kFadeRate * Time::delta());
    cover->set_alpha(std::floor(fade) / kOpaque);
    co_await EndOfFrame();
  }
  cover->object().set_active(false);
}

Steps StaticParams::AutoFade(Zuv::Scenes scene, bool /*ads*/) {
  co_await EndOfFrame();
  MoveOn(scene);
}

void StaticParams::MoveOn(Zuv::Scenes next, float fade_duration) {
  if (!Zuv::SceneLoader::IsLoadingLevel()) Zuv::SceneLoader::SwitchToScene(next, fade_duration);
}

Ref<SceneObject> StaticParams::CreateFadeCanvas() {
  const Ref<SceneObject> object = SceneObject::Create("CanvasFade");
  object->Add<UiRect>();
  const Ref<Canvas> canvas = object->Add<Canvas>();
  canvas->set_layer("UI");
  canvas->set_order(kFadeCanvasOrder);
  return object;
}

void StaticParams::PushEffectFireworks() {
  SFX::Play("фейерверки");
  const Ref<Camera> camera = Camera::main();
  const Vec2 middle = camera->ScreenToWorld(Screen::size() / 2.f);
  Template::Load("EffectsFireworks")->Copy(Vec3(middle, camera->object().position().z + kFireworksDepth));
}

Steps StaticParams::Photo(std::string current, std::string next) {
  SFX::Play("звук фотоаппарата", kShutterVolume);
  // A fault in the picture must not cost the child the level.
  Guarded("Photo", ShowPhoto);
  *MenuSceneController::sIsReturnPhotoNeed = true;
  *MenuSceneController::sScenePhotoName = current;
  Preferences::SetInt(next, 1);
  Preferences::SetInt(current + "_passed", 1);
  Zuv::NextFrameCall::SavePrefs();
  co_await Seconds(kPhotoSeconds);
  MoveOn(Zuv::Scenes::MainMenu);
}

Steps StaticParams::Say(Ref<PlayerController> character, std::string clip, bool strict) {
  SoundEffectsController::StopAll();
  while (character->TalkDelayed(clip, strict)) co_await EndOfFrame();
}

Steps StaticParams::Say(Ref<PlayerController> character, std::vector<std::string> clips, bool strict) {
  SoundEffectsController::StopAll();
  while (character->TalkDelayed_RandomPhrase(clips, strict)) co_await EndOfFrame();
}

Steps StaticParams::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to, float speed, float within) {
  return Glide(from, [to] { return to->xy(); }, speed, within);
}

Steps StaticParams::MoveToCorrectPlace(Ref<SceneObject> from, Vec3 point, float speed, float within) {
  return Glide(from, [point] { return Vec2(point); }, speed, within);
}

Steps StaticParams::MoveToCorrectPlaceTowards(Ref<SceneObject> from, Ref<SceneObject> to, float speed) {
  do {
    from->set_position(MoveTowards(from->xy(), to->xy(), speed * Time::delta()));
    co_await EndOfFrame();
  } while (Distance(from->xy(), to->xy()) > kCloseEnough);
}

Steps StaticParams::Rotate(Ref<SceneObject> from, Ref<SceneObject> to) {
  do {
    from->set_rotation(Lerp(from->rotation(), to->rotation(), Time::delta()));
    co_await EndOfFrame();
  } while (!Approximately(from->rotation(), to->rotation()));
}

Steps StaticParams::Scale(Ref<SceneObject> from, Vec3 scale, float speed) {
  do {
    const Vec3 before = from->local_scale(), after = Lerp(before, scale, speed * Time::delta());
    // The last steps of a slow glide are too small for a float, and it would never end.
    const bool stuck = after == before && speed * Time::delta() > 0;
    from->set_local_scale(stuck ? scale : after);
    co_await EndOfFrame();
  } while (!Approximately(from->local_scale().x, scale.x));
}

Steps StaticParams::Scale(Ref<SceneObject> from, Ref<SceneObject> to) {
  for (;;) {
    from->set_local_scale(Lerp(from->local_scale(), to->local_scale(), Time::delta()));
    co_await EndOfFrame();
  }
}

void StaticParams::SetLayer(std::string_view name, std::string_view layer) { SetLayer(FindActiveFirst(name), layer); }

void StaticParams::SetLayer(const Ref<SceneObject>& object, std::string_view layer) {
  for (const Ref<SpriteView>& sprite : SpritesOf(object)) sprite->set_layer(layer);
}

void StaticParams::SetOrderInLayer(std::string_view name, int offset) {
  SetOrderInLayer(FindActiveFirst(name), offset);
}

void StaticParams::SetOrderInLayer(const Ref<SceneObject>& object, int offset) {
  for (const Ref<SpriteView>& sprite : SpritesOf(object)) sprite->set_order(sprite->order() + offset);
}

Steps StaticParams::LerpColor(Ref<SceneObject> object, int target, float speed) {
  const std::vector<Ref<SpriteView>> sprites = SpritesOf(object);
  if (sprites.empty()) co_return;
  const auto goal = static_cast<float>(target);
  float alpha = sprites.front()->color().a;
  do {
    alpha = MoveTowards(alpha, goal, speed * Time::delta());
    for (const Ref<SpriteView>& sprite : sprites) {
      if (sprite) sprite->set_alpha(alpha);
    }
    co_await EndOfFrame();
  } while (alpha != goal);
}

Steps StaticParams::MoveBack(Ref<DragGame_Child> piece) {
  const Ref<SceneObject> object = &piece->object();
  piece->placed = false;
  piece->busyBack = true;
  do {
    object->set_position(Lerp(object->xy(), piece->defaultPosition, kHomeSpeed * Time::delta()));
    co_await EndOfFrame();
  } while (Distance(object->xy(), piece->defaultPosition) > kHomeWithin);
  piece->busyBack = false;
  if (const Ref<SpriteView> sprite = object->Get<SpriteView>()) sprite->set_order(kHomeOrder);
}

std::vector<int> StaticParams::GenerateRandomMas(int count) {
  Dice dice;
  std::vector<int> numbers;
  for (int number = 0; number < count; ++number) numbers.insert(numbers.begin() + dice.Int(0, number + 1), number);
  return numbers;
}

Ref<SceneObject> StaticParams::InputMethod() {
  return Input::PointerWentDown() ? Physics::AtPointer().object() : nullptr;
}

bool StaticParams::InputMethod(std::string_view name) {
  const Ref<SceneObject> pressed = InputMethod();
  return pressed && pressed->name() == name;
}

bool StaticParams::CkeckIsThisAnimPlaying(const Ref<Animator>& animator, std::string_view state) {
  return animator->state() == state;
}
