#pragma once

#include <ostream>
#include <set>
#include <span>

#include "support/game_test.h"

// How the game is set up for a test. `Taps` is the younger child's control.
enum class Control { Drags, Taps };
struct Playing {
  Control control = Control::Drags;
  std::string locale = "en_US";
  int width = 1280, height = 720;
  std::uint64_t seed = 1;
};
std::ostream& operator<<(std::ostream& out, const Playing& playing);

// Three set-ups that between them have both controls, both languages, and the narrowest and widest screen.
inline const std::vector<Playing> kWaysToPlay{
    {}, {Control::Taps, "ru_RU", 1024, 768, 2}, {Control::Drags, "ru_RU", 1560, 720, 3}};

// A child who does the right thing, by touch alone. Whatever is waited for in vain throws and says what it was, and
// any error in the log fails the test.
class Player : public GameTest {
 public:
  using Condition = std::function<bool()>;

  // With no preferences, in that language and on that screen. No frame has run yet, and the game is not started.
  void StartFresh(const Playing& playing);
  // With the levels before it passed. No frame has run yet.
  void StartAt(std::string_view level, const Playing& playing = {});
  // An empty scene for each level, and for the map, that is not built yet, so that going there can be seen.
  void AddMissingScenes();

  // Makes one move after another until the level is passed and the map has opened. `move` looks at what is there and
  // does one right thing, or nothing; so it can also finish a level that someone else has begun.
  void PlayToMap(std::string_view level, const std::function<void()>& move = {}, float most_seconds = 600);
  bool HasPassed(std::string_view level) const;

  void WaitFor(std::string_view what, const Condition& condition, float most_seconds = 60);
  // Until its transition is over, too.
  void WaitForScene(std::string_view name, float most_seconds = 60);
  // Until it has begun, which may be long ago.
  void WaitForLine(std::string_view clip, float most_seconds = 60);
  void WaitForSilence();
  void WaitForTarget(std::string_view name, float most_seconds = 60);
  void TapWhenReady(std::string_view name);
  // A drag, or a tap on the piece in the younger child's control.
  void Bring(std::string_view piece, std::string_view place);

  // It is there, and active.
  bool Sees(std::string_view name) const;
  bool SeesHint() const;
  // The part of the hint hand that touches, or none while no hand is shown; and whether it presses now.
  Ref<SceneObject> HintTip() const;
  bool HintPresses() const;
  // The box around the pictures that it and whatever is below it show now, in screen pixels; empty when none shows.
  Rect ScreenBox(std::string_view name) const;
  // Every picture of it lies inside the screen.
  bool WhollyInView(std::string_view name) const;
  // Fails for each target wholly in view that is narrower or lower than that many pixels of a 720-pixel-high screen.
  void ExpectTargetsAtLeast(float pixels_at_720, std::string_view where) const;
  // Fails for each of them whose face is more than half covered by the pictures of one who stands nearer.
  void ExpectFacesShow(std::span<const std::string_view> who, std::string_view where) const;
  // Fails for each prop of the backdrop that stands still and is cut by the edge of the screen: a prop shows whole, or
  // not at all. Left out are those larger than the screen, those that drift across it, and those named, whose box is
  // much larger than what they show (a soft light, a ring that turns). Watches for a few seconds.
  void ExpectPropsWholeOrOut(std::string_view where, const std::set<std::string>& loose = {});
  // Waits for the hint hand, watches it once, and does the same.
  void FollowHint(float most_seconds = 60);
  // Menu, then home.
  void GoHome();

  // Thrown out of PlayToMap and the waits once the game has stepped that far, so that a test can stop a PlayXxx at
  // any moment of the level. One interruption each time it is asked.
  struct Interrupted {};
  void InterruptAt(double seconds_stepped) { interrupt_at_ = seconds_stepped; }

  Control control() const;
  // The voice lines among all that was heard.
  std::vector<std::string> lines();

  using GameTest::Drag, GameTest::Tap, GameTest::TouchDown, GameTest::TouchMove, GameTest::TouchUp;
  using GameTest::heard, GameTest::TimesHeard, GameTest::scene, GameTest::IsTarget, GameTest::Where, GameTest::TextOf;
  using GameTest::RunFrames, GameTest::RunSeconds, GameTest::RunUntil, GameTest::Shot, GameTest::PressKey;
  using GameTest::running_app, GameTest::StartGame;

 private:
  void InterruptIfDue();

  std::optional<double> interrupt_at_;
};

// For TEST_P, with INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(kWaysToPlay)).
class PlayerInEachWay : public Player, public testing::WithParamInterface<Playing> {};
