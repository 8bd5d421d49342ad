/*
 * Drives the app as a player does: starts it with chosen settings, runs frames until something
 * happens, taps or drags, and measures what the screen shows. The waits rest on WaitFor, which
 * takes a screenshot and throws when time runs out, while the Expect methods record a failure and
 * let the test go on. The preference controlIsHard decides between tapping and dragging, so
 * StartAt writes it before the scene starts. A planned interruption is raised from within WaitFor
 * and PlayToMap.
 */
#include "play/player.h"

#include "engine/animation/skeleton.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/scene/find.h"
#include "engine/storage/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/sound_effects_controller.h"
#include "play/levels.h"

namespace {

// An empty reference counts as not pressing. Any real tip must have a Ripple below it, which is
// active while the hand presses.
bool IsPressing(const Ref<SceneObject>& tip) { return tip && tip->FindBelow("Ripple")->active_in_scene(); }

}  // namespace

std::ostream& operator<<(std::ostream& out, const Playing& playing) {
  return out << fmt::format("{} {} {}x{}", EnumName(playing.control), playing.locale, playing.width, playing.height);
}

// The settings are put in place before the restart, so that the app comes up with them.
void Player::StartFresh(const Playing& playing) {
  host().settings().locale = playing.locale;
  host().settings().seed = playing.seed;
  host().ResizeWindow(playing.width, playing.height);
  RestartApp();
}

void Player::StartAt(std::string_view level, const Playing& playing) {
  StartFresh(playing);
  Preferences::SetInt("controlIsHard", playing.control == Control::Taps ? 1 : 0);
  // Progress is written only for a name in kLevels; for another scene, such as a menu, it is left
  // alone. The level itself is opened but not marked as passed.
  if (std::ranges::count(kLevels, level) > 0) {
    for (const std::string_view earlier : kLevels) {
      Preferences::SetInt(earlier, 1);
      if (earlier == level) break;
      Preferences::SetInt(fmt::format("{}_passed", earlier), 1);
    }
  }
  AddMissingScenes();
  StartGame(level);
}

void Player::AddMissingScenes() {
  for (const std::string_view name : kLevels) {
    // Only a scene that cannot be loaded gets an empty one, so real scenes are kept and a change
    // to any level can still complete.
    if (!Stage::CanLoad(name)) AddScene(std::string(name), "objects: []");
  }
  if (!Stage::CanLoad("MainMenu")) AddScene("MainMenu", "objects: []");
}

void Player::PlayToMap(std::string_view level, const std::function<void()>& move, float most_seconds) {
  const double deadline = host().seconds_stepped() + most_seconds;
  while (scene() != "MainMenu") {
    InterruptIfDue();
    if (host().seconds_stepped() > deadline) {
      Shot("stuck");
      throw std::runtime_error(fmt::format("the level {} is stuck in the scene {}", level, scene()));
    }
    // A move during a change of scene would act on objects that are about to go, so moves wait
    // until loading is over. `move` may be empty, and then the level is only watched.
    if (move && !Zuv::SceneLoader::IsLoadingLevel()) move();
    RunFrames();
  }
  // The map can also be reached by leaving a level, so arriving there is not enough: the level
  // must have been marked as passed.
  if (!HasPassed(level)) throw std::runtime_error(fmt::format("the level {} was left without its photo", level));
  // The loop ends as soon as the scene's name changes; this also waits for the load to finish.
  WaitForScene("MainMenu");
}

bool Player::HasPassed(std::string_view level) const {
  return Preferences::GetInt(fmt::format("{}_passed", level)) == 1;
}

void Player::WaitFor(std::string_view what, const Condition& condition, float most_seconds) {
  // The interruption is checked at each poll, before the condition, so it can break off any wait
  // built on this method.
  const auto interruptible = [&] {
    InterruptIfDue();
    return condition();
  };
  if (RunUntil(interruptible, most_seconds)) return;
  Shot("stuck");
  throw std::runtime_error(fmt::format("waited {} s in the scene {} for {}", most_seconds, scene(), what));
}

void Player::WaitForScene(std::string_view name, float most_seconds) {
  WaitFor(name, [&] { return scene() == name && !Zuv::SceneLoader::IsLoadingLevel(); }, most_seconds);
}

void Player::WaitForLine(std::string_view clip, float most_seconds) {
  // A clip that has already been heard ends the wait at once, so this cannot wait for a repeat.
  WaitFor(clip, [&] { return TimesHeard(clip) > 0; }, most_seconds);
}

void Player::WaitForSilence() {
  WaitFor("silence", [] { return !SoundEffectsController::soundTrackNOW(); });
}

void Player::WaitForTarget(std::string_view name, float most_seconds) {
  WaitFor(name, [&] { return IsTarget(name); }, most_seconds);
}

void Player::TapWhenReady(std::string_view name) {
  WaitForTarget(name);
  Tap(name);
}

void Player::Bring(std::string_view piece, std::string_view place) {
  // A tapped piece finds its own place, so `place` matters only for dragging.
  if (control() == Control::Taps) {
    Tap(piece);
  } else {
    Drag(piece, place);
  }
}

bool Player::Sees(std::string_view name) const {
  const Ref<SceneObject> object = app::FindInScenes(name);
  // An active object may still be transparent or outside the screen; WhollyInView is the stricter
  // question.
  return object && object->active_in_scene();
}

// The hint hand is recognised as a skeleton with an active "Tip" below it. The first one found is
// taken, and an empty reference means that no hint is showing.
Ref<SceneObject> Player::HintTip() const {
  for (const Ref<Skeleton>& rig : FindComponents<Skeleton>()) {
    const Ref<SceneObject> tip = rig->object().FindBelow("Tip");
    if (tip && tip->active_in_scene()) return tip;
  }
  return {};
}

bool Player::HintPresses() const { return IsPressing(HintTip()); }

bool Player::SeesHint() const { return static_cast<bool>(HintTip()); }

Rect Player::ScreenBox(std::string_view name) const {
  const Ref<SceneObject> object = app::FindInScenes(name);
  if (!object) throw std::runtime_error(fmt::format("nothing is called {}", name));
  const Ref<Camera> camera = Camera::main();
  Rect box;
  for (const Ref<SpriteView>& sprite : object->GetAllBelow<SpriteView>()) {
    if (sprite->color().a <= 0) continue;
    const Rect world = sprite->WorldBounds();
    const Rect seen = Rect::Between(camera->WorldToScreen(world.min()), camera->WorldToScreen(world.max()));
    // The first box replaces the empty one instead of being joined to it, or the corner of the
    // screen would be drawn in: a sprite from 100 to 200 would seem to reach from 0 to 200.
    box = box.empty() ? seen : box.Union(seen);
  }
  return box;
}

bool Player::WhollyInView(std::string_view name) const {
  const Rect box = ScreenBox(name);
  const Vec2 screen = Screen::size();
  // An object with no visible sprite has an empty box, which could pass the four edge checks, so
  // it is refused first.
  return !box.empty() && box.x >= 0 && box.y >= 0 && box.max().x <= screen.x && box.max().y <= screen.y;
}

void Player::ExpectFacesShow(std::span<const std::string_view> who, std::string_view where) const {
  constexpr float kMostCovered = 0.5f;
  for (const std::string_view further : who) {
    const Rect face = ScreenBox(fmt::format("{}/Face", further));
    for (const std::string_view nearer : who) {
      // Whoever stands lower in the scene counts as nearer. Equal heights are skipped, which also
      // keeps a figure from being compared with itself.
      if (RequireObject(nearer)->xy().y >= RequireObject(further)->xy().y) continue;
      const Rect covered = face.Intersection(ScreenBox(nearer));
      // Boxes are compared, not outlines: a face of 40 by 50 pixels may lose up to 1000 of its
      // 2000. Each nearer figure is judged by itself.
      EXPECT_LE(covered.width * covered.height, kMostCovered * face.width * face.height)
          << where << ": " << nearer << " covers the face of " << further;
    }
  }
}

void Player::ExpectPropsWholeOrOut(std::string_view where, const std::set<std::string>& loose) {
  // Long enough for the slowest drift to go further than any sway.
  constexpr float kWatchSeconds = 3, kDriftPixels = 8, kEdgePixels = 1;
  const Vec2 screen = Screen::size();
  const Rect view{0, 0, screen.x, screen.y};
  const auto props = [&] {
    std::vector<std::pair<Ref<SpriteView>, Rect>> seen;
    const Ref<Camera> camera = Camera::main();
    for (const Ref<SpriteView>& sprite : FindComponents<SpriteView>()) {
      const std::string& layer = sprite->layer().name();
      if ((layer != "Backdrop" && layer != "Background") || sprite->color().a <= 0) continue;
      if (loose.contains(sprite->sprite().name())) continue;
      const Rect world = sprite->WorldBounds();
      const Rect box = Rect::Between(camera->WorldToScreen(world.min()), camera->WorldToScreen(world.max()));
      // A sprite as wide or as high as the screen is scenery that the edge may cut, so only
      // smaller ones count as props.
      if (box.width < screen.x && box.height < screen.y) seen.emplace_back(sprite, box);
    }
    return seen;
  };
  const auto before = props();
  RunSeconds(kWatchSeconds);
  for (const auto& [sprite, box] : props()) {
    const auto earlier = std::ranges::find(before, sprite, [](const auto& each) { return each.first; });
    // A sprite that is new, or has moved more than 8 pixels sideways, is drifting and may cross
    // the edge. One that moved 5 is only swaying, and is checked at both of its positions.
    if (earlier == before.end() || std::abs(earlier->second.center().x - box.center().x) > kDriftPixels) continue;
    for (const Rect& at : {earlier->second, box}) {
      const Rect inside = at.Intersection(view);
      // Lying wholly outside is fine. With the pixel of tolerance, a box 100 wide that starts at
      // -0.5 passes with 99.5 in view, while one at -3 keeps 97 and counts as cut.
      const bool cut =
          !inside.empty() && (inside.width < at.width - kEdgePixels || inside.height < at.height - kEdgePixels);
      EXPECT_FALSE(cut) << where << ": " << sprite->sprite().name() << " from " << at.x << " to " << at.max().x;
    }
  }
}

void Player::ExpectTargetsAtLeast(float pixels_at_720, std::string_view where) const {
  const Vec2 screen = Screen::size();
  // The size grows with the height of the screen: 115 at 720 becomes 172.5 at 1080.
  const float least = pixels_at_720 * screen.y / 720;
  for (const app::Target& target : app::TargetsInView()) {
    // A target that the edge cuts is still coming in, or going.
    const Rect& box = target.box;
    if (box.x <= 0 || box.y <= 0 || box.max().x >= screen.x || box.max().y >= screen.y) continue;
    EXPECT_GE(std::min(box.width, box.height), least) << where << ": " << target.object->name();
  }
}

void Player::FollowHint(float most_seconds) {
  constexpr float kLongestGesture = 4;
  WaitFor("the hint hand", [this] { return SeesHint(); }, most_seconds);
  const Ref<SceneObject> tip = HintTip();
  const Vec2 first_seen = app::ScreenPositionOf(*tip);

  // A gesture is watched from its beginning. A hand that only points never presses, and one that rubs never lifts.
  std::vector<Vec2> path;
  // Lets a press already under way end, so that the next is recorded whole. Both results are
  // ignored because either wait may rightly run out.
  std::ignore = RunUntil([&] { return !IsPressing(tip); }, kLongestGesture);
  std::ignore = RunUntil([&] { return IsPressing(tip); }, kLongestGesture);
  for (; IsPressing(tip) && path.size() * kFrame < kLongestGesture; RunFrames()) {
    path.push_back(app::ScreenPositionOf(*tip));
  }

  // An empty path also passes all_of, without front() being evaluated, so a hand that only points
  // leads to a tap where it was first seen. One differing point is enough to make it a swipe.
  if (std::ranges::all_of(path, [&](Vec2 point) { return point == path.front(); })) {
    Tap(path.empty() ? first_seen : path.front());
    return;
  }
  TouchDown(path.front());
  for (const Vec2& point : path) TouchMove(point);
  TouchUp();
}

void Player::GoHome() {
  constexpr float kSlideSeconds = 0.5f;
  if (!IsTarget("ButtonExit")) TapWhenReady("ButtonMenu");
  // The menu slides in, and the button must have come to rest before it is tapped.
  RunSeconds(kSlideSeconds);
  Tap("ButtonExit");
  WaitForScene("MainMenu");
}

void Player::InterruptIfDue() {
  if (interrupt_at_ && host().seconds_stepped() >= *interrupt_at_) {
    // Cleared before the throw, so the interruption happens once and the player can be used again
    // by whoever catches it.
    interrupt_at_.reset();
    throw Interrupted{};
  }
}

// Read from the preferences at each call, so it follows a choice made in the game itself. Any
// value but 1 means dragging.
Control Player::control() const { return Preferences::GetInt("controlIsHard") == 1 ? Control::Taps : Control::Drags; }

std::vector<std::string> Player::lines() {
  std::vector<std::string> spoken = heard();
  std::erase_if(spoken, [](const std::string& clip) {
    // A clip counts as speech if it has an English recording, whichever language is being played;
    // other sounds are dropped and the order is kept.
    return !Content::Exists(fmt::format("resources/Sounds/MultiLanguage/English/{}.opus", clip));
  });
  return spoken;
}
