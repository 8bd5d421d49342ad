#include "engine/graphics/camera.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/water.h"
#include "game/prelude.h"
#include "game/scenes/scene9/contest.h"

// One jump: the run-up with a shout, the springboard, the flight up to the top, the fall into the sea, the swim to
// the side and a line.

namespace {

constexpr float kFlightRise = 150, kFlightAhead = 10, kTopMargin = 1;
constexpr float kRisingCameraRate = 150, kFallingCameraSpeed = 300, kCameraRate = 4;
constexpr float kSunkBelowTakeOff = 5;
constexpr float kSwimSpeed = 5, kSwimArrived = 0.15f;
constexpr float kTutorialReach = 1, kBoardSeconds = 0.1f, kHelperTrickSeconds = 3;
constexpr float kUnderWaterSeconds = 1, kBottomSeconds = 2.5f, kUprightSeconds = 1;
// How far below the top of the view the camera keeps the sea's surface, so that the splash is seen.
constexpr float kSurfaceBelowTop = 1.6f;
// Room for the rounding of a view that rests exactly under the end of the pier.
constexpr float kStillUnderThePier = 1e-3f;
// The room kept between a swimmer and the edge of the view.
constexpr float kSwimmerMargin = 0.2f;
// How fast the view moves aside, right of the end of the pier, so that it can rise to show the swimmers' heads.
constexpr float kStepAsideSpeed = 3;

// The box round what one of the family shows now, in the world; empty while nothing shows.
Rect ShownBox(SceneObject& member) {
  Rect box;
  for (const Ref<SpriteView>& sprite : member.GetAllBelow<SpriteView>()) {
    if (!sprite->enabled() || !sprite->object().active_in_scene() || sprite->color().a <= 0) continue;
    const Rect world = sprite->WorldBounds();
    box = box.empty() ? world : box.Union(world);
  }
  return box;
}

// The places of the view's middle, along one axis, that keep [low, high] inside a view of that half size.
std::pair<float, float> KeepsInside(float low, float high, float half) {
  return {high + kSwimmerMargin - half, low - kSwimmerMargin + half};
}

struct JumperLines {
  std::string shout, afterFall;
};

JumperLines LinesOf(PlayerType jumper) {
  return ForFamily<JumperLines>(jumper,
                                {JumperLines{"zb-118", "zb-62"}, JumperLines{"mk-1", "mk-1"},
                                 JumperLines{"qv-2", "qv-1"}, JumperLines{"m-7", "m-6"}},
                                JumperLines{{}, "mk-1"});
}

// Where the neck is, above the feet: the water holds a swimmer there, with the head out.
float NeckHeight(PlayerType jumper) { return ForFamily(jumper, {1.49f, 1.33f, 2.19f, 2.32f}, 1.5f); }

}  // namespace

Steps Scene10::JumpGame(Ref<PlayerController> jumper) {
  RefreshTextPoints(0);
  currentCharacter = jumper;
  bIsInFlyNow = true;
  currentGameType_ = Scene10_GameType::run;
  jumper->WalkSetWalkAnimType(WalkAnimType::Run);
  jumper->Walk("TrampPointToJump");
  Start(Tramplin(jumper));
  const JumperLines lines = LinesOf(jumper->playerType);
  const Ref<SceneObject> shoutPoint = RequireObject("Shout_" + jumper->name());
  bool shouted = false;

  while (jumper->WalkCheck()) {
    if (!shouted && jumper->object().position().x > shoutPoint->position().x) {
      shouted = true;
      if (!lines.shout.empty()) Start(Line(jumper, lines.shout));
      jumper->SimulateIdleTalking(true);
    }
    if (isTutorialNeed && Distance(jumper->object().xy(), trTutorialPoint->xy()) < kTutorialReach) {
      co_await Tutorial(jumper);
      co_await NextFrame();
    }
    co_await NextFrame();
  }

  // Take-off.
  animCurrentPlayer = jumper->animPlayer();
  currentTrick.reset();
  bIsSwipeEnabled = true;
  currentGameType_ = Scene10_GameType::up;
  const float defaultHeight = jumper->object().position().y;
  const Vec2 target(jumper->object().position().x + kFlightAhead, kFlightRise);
  Log::Info("targetHeight  {}", target.y);
  Log::Info("  nextCheckPointHeight {}", trPointDive->position().y);
  SetTargetSwipeDirection();
  Start(DoRandomHelperTrick());
  animCurrentPlayer->SetInt("flyState", 1);

  // Rising, with the camera close behind.
  for (;;) {
    RefreshTextPoints(jumper->points);
    const float rate = Time::delta() * flySpeed;
    jumper->object().set_position(Lerp(jumper->object().xy(), target, rate));
    object().set_xy(Lerp(object().xy(), jumper->object().xy(), rate * kRisingCameraRate));
    if (jumper->object().position().y >= target.y - kTopMargin) break;
    co_await NextFrame();
  }
  animCurrentPlayer->SetInt("flyState", 3);
  animCurrentPlayer->Play("top");
  co_await NextFrame();

  // The top: from here gravity takes over.
  animCurrentPlayer->SetInt("flyState", 2);
  jumper->SimulateIdleTalking(false);
  Log::Info("TOP REACHED");
  currentGameType_ = Scene10_GameType::down;
  const Ref<SceneObject> holder = MakeHolder(jumper);

  bool dived = false, splashed = false;
  for (;;) {
    if (!splashed && sea && jumper->object().position().y <= sea->object().position().y) {
      splashed = true;
      SFX::Play("splash");
    }
    if (!dived && jumper->object().position().y <= trPointDive->position().y) {
      dived = true;
      HideResetRawTask();
      animCurrentPlayer->SetInt("Kulbits", -2);
      bIsSwipeEnabled = false;
      if (const Ref<BoxCollider> own = jumper->Get<BoxCollider>()) own->set_enabled(false);
    }
    RefreshTextPoints(jumper->points);
    if (jumper->object().position().y <= defaultHeight - kSunkBelowTakeOff) break;
    co_await NextFrame();
  }
  co_await Seconds(kUnderWaterSeconds);

  jumper->StopTalking();
  animCurrentPlayer->SetInt("Kulbits", Random::Int(1, 3));
  co_await Seconds(kUnderWaterSeconds);
  Log::Info("BOTTOM REACHED");
  currentGameType_ = Scene10_GameType::afterFall;
  swimViewLeftmost = object().position().x;
  co_await Seconds(kBottomSeconds);

  // The swim to the side.
  const Ref<SceneObject> afterFall = RequireObject(fmt::format("AfterFall_{}", EnumName(jumper->playerType)));
  const Ref<Body> body = holder->Get<Body>();
  for (;;) {
    body->set_kind(Body::Kind::Kinematic);
    holder->set_position(MoveTowards(holder->xy(), afterFall->xy(), kSwimSpeed * Time::delta()));
    const float left = Distance(holder->xy(), afterFall->xy());
    Log::Info("{}", left);
    if (left <= kSwimArrived) break;
    co_await NextFrame();
  }
  animCurrentPlayer->SetInt("Kulbits", Random::Int(4, 6));
  tween::Rotate(jumper->object(), Vec3(0), kUprightSeconds).SetEase(Ease::Linear);
  body->set_kind(Body::Kind::Dynamic);
  co_await Line(jumper, lines.afterFall);

  bIsInFlyNow = false;
  RefreshTextPoints(std::nullopt);
  currentGameType_ = Scene10_GameType::none;
}

Ref<SceneObject> Scene10::MakeHolder(const Ref<PlayerController>& jumper) {
  const Ref<SceneObject> holder = SceneObject::Create(fmt::format("{}_holder", jumper->name()));
  holder->set_position(jumper->object().position());
  // Half sunk, the box keeps the swimmer's neck at the surface. It only floats: as a trigger it takes no touch, so a
  // tap on the jumper's neck still reaches the jumper's own, larger box.
  const Ref<BoxCollider> box = holder->Add<BoxCollider>();
  const float neck = NeckHeight(jumper->playerType) * jumper->object().scale().y;
  box->set_size(Vec2(1, 1));
  box->set_offset(Vec2(0, neck));
  box->set_trigger(true);
  holder->Add<Body>();
  jumper->object().set_parent(holder);
  return holder;
}

Steps Scene10::Tramplin(Ref<PlayerController> jumper) {
  while (jumper->object().position().x < tTrampPointToAnimTramp->position().x) co_await NextFrame();
  animTramplin->Play("tramplin");
  SFX::Play("boing");
  jumper->animPlayer()->Play("start_jump");
  co_await Seconds(kBoardSeconds);
}

Steps Scene10::Tutorial(Ref<PlayerController> jumper) {
  fingerObject->set_active(true);
  jumper->WalkStop(WalkDirection::none);
  jumper->StopTalking();
  co_await NextFrame();
  finger->Play("Finger");
  co_await Line(zunaController, "zb-114");
  isTutorialNeed = false;
  jumper->Walk("TrampPointToJump");
  fingerObject->set_active(false);
}

Steps Scene10::DoRandomHelperTrick() {
  co_await Seconds(kHelperTrickSeconds);
  // Once the jumper has dived, no trick starts any more.
  if (Preferences::GetInt("controlIsHard") == 1 && bIsSwipeEnabled) Right();
}

void Scene10::OnLateFrame() {
  const Ref<Camera> camera = Get<Camera>();
  if (!currentCharacter || !camera) return;
  const Vec2 jumper = currentCharacter->object().xy();
  // Once the view is down under the end of the pier, it rises with the swimmer only as far as keeps that end out of
  // it, for as long as the end is right of the view's left edge: no corner of the pier shows at the top.
  const float under_the_pier = trPierEnd->position().y - camera->size();
  const bool was_under_the_pier = object().position().y <= under_the_pier + kStillUnderThePier;
  if (currentGameType_ == Scene10_GameType::down) {
    object().set_xy(MoveTowards(object().xy(), jumper, Time::delta() * flySpeed * kFallingCameraSpeed));
  }
  if (currentGameType_ == Scene10_GameType::run || currentGameType_ == Scene10_GameType::down ||
      currentGameType_ == Scene10_GameType::afterFall) {
    object().set_xy(Lerp(object().xy(), jumper, Time::delta() * flySpeed * kCameraRate));
  }
  if (currentGameType_ != Scene10_GameType::down && currentGameType_ != Scene10_GameType::afterFall) return;
  if (currentGameType_ == Scene10_GameType::afterFall) FrameTheSwimmers(*camera);
  if (sea) {
    const float lowest = sea->object().position().y - camera->size() + kSurfaceBelowTop;
    if (object().position().y < lowest) object().set_xy(Vec2(object().position().x, lowest));
  }
  const float left_edge = object().position().x - camera->size() * camera->aspect();
  if (was_under_the_pier && left_edge < trPierEnd->position().x && object().position().y > under_the_pier)
    object().set_xy(Vec2(object().position().x, under_the_pier));
}

void Scene10::FrameTheSwimmers(const Camera& camera) {
  const Rect jumper = ShownBox(currentCharacter->object());
  if (jumper.empty() || !sea) return;
  const float half_width = camera.size() * camera.aspect(), half_height = camera.size();
  // The swimmer stays in view; each one who swam before stays in with it where both fit, and the heads stay under the
  // top of the view.
  auto [left, right] = KeepsInside(jumper.min().x, jumper.max().x, half_width);
  float lowest = jumper.max().y + kSwimmerMargin - half_height;
  for (const Ref<PlayerController>& member : family()) {
    if (member == currentCharacter || member->object().position().y >= sea->object().position().y) continue;
    const Rect box = ShownBox(member->object());
    if (box.empty()) continue;
    const auto [low, high] = KeepsInside(box.min().x, box.max().x, half_width);
    if (std::max(low, left) > std::min(high, right)) continue;
    left = std::max(low, left);
    right = std::min(high, right);
    lowest = std::max(lowest, box.max().y + kSwimmerMargin - half_height);
  }
  const Vec2 view = object().xy();
  // The end of the pier holds the view down, where a swimmer's head would be cut by the top: from the rest after the
  // dive on, the view moves aside, out from under the pier, as far as keeps the swimmers in.
  const float clear_of_the_pier = trPierEnd->position().x + half_width + kSwimmerMargin;
  if (clear_of_the_pier <= right)
    swimViewLeftmost = MoveTowards(swimViewLeftmost, clear_of_the_pier, kStepAsideSpeed * Time::delta());
  left = std::max(left, std::min(swimViewLeftmost, right));
  const float x = left <= right ? std::clamp(view.x, left, right) : view.x;
  // Out from under the pier, the view rises as far as shows the heads whole; under it, the pier holds it down.
  const bool clear = x - half_width >= trPierEnd->position().x;
  object().set_xy(Vec2(x, clear ? std::max(view.y, lowest) : view.y));
}
