#include "engine/animation/tweens.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/sequences.h"
#include "engine/storage/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "play/levels.h"

// Each level is left at a random moment of its play, by each way out that it has, and then played again to its photo.
// Nothing of it may stay behind: no sound, tween, step sequence or delayed call on what outlasts scenes, no hint hand,
// and no slowed or stopped time.

namespace {

// A way out of a level, from wherever it stands.
struct Exit {
  std::string_view name;
  void (*take)(Player&);
};

// Each presses its way out, and leaves waiting for the map to the test.
const Exit kHome{"home", [](Player& player) {
                   if (!player.IsTarget("ButtonExit")) player.TapWhenReady("ButtonMenu");
                   player.WaitForTarget("ButtonExit");
                   player.RunSeconds(0.3f);
                   player.Tap("ButtonExit");
                 }};
const Exit kBackKey{"the back key", [](Player& player) { player.PressKey(Key::Escape); }};
const Exit kPauseHome{"the pause's home", [](Player& player) {
                        player.TapWhenReady("ButtonPause");
                        player.TapWhenReady("PauseHome");
                        player.TapWhenReady("ExitYes");
                      }};
const Exit kTitleHome{"the title's home", [](Player& player) { player.TapWhenReady("quit"); }};

void PlayCarTripToArrival(Player& player) {
  PlayCarTrip(player);
  PlayArrival(player);
}

struct Level {
  // As the preferences name it.
  std::string_view level;
  // What opens it on the map, or the scene to switch to where the map has no page for it.
  std::string_view button;
  void (*play)(Player&);
  std::vector<Exit> exits;
  // The longest that it is played before it is left, well short of its photo; the leaving comes at a seeded moment.
  float most_seconds;
  std::string_view first_scene = {};
  // What the child does until then; by default the level is played.
  void (*meanwhile)(Player&) = nullptr;

  std::string_view scene() const { return first_scene.empty() ? level : first_scene; }
  friend std::ostream& operator<<(std::ostream& out, const Level& level) { return out << level.scene(); }
};

const std::vector<Level> kLeavableLevels{
    {"Scene1", "Scene_1", PlayArrival, {kHome, kBackKey}, 15},
    {"Scene2", "Scene_2", PlayTaxiFare, {kHome, kBackKey}, 15},
    {"Scene3", "Scene_3", PlayLobby, {kHome, kBackKey}, 85},
    {"Scene5", "Scene_5", PlayCorridor, {kHome, kBackKey}, 50},
    {"Scene8", "Scene_8", PlayBuffet, {kHome, kBackKey}, 17},
    {"Scene9", "Scene_9", PlayContest, {kHome, kBackKey}, 75},
    {"Scene11", "Scene_11", PlaySandCastle, {kHome, kBackKey}, 50},
    {"Scene11ValleyBall", "Scene_11ValleyBall", PlayVolleyball, {kHome, kBackKey, kPauseHome}, 120},
    // The car trip's title by its home button or the back key; its drive by the back key, since the drive's own
    // button ends the drive and goes on with the story.
    {"Scene1",
     "",
     PlayCarTripToArrival,
     {kTitleHome, kBackKey},
     5,
     "CarTripTitle",
     [](Player& player) { player.WaitFor("ever", [] { return false; }, 1e6f); }},
    {"Scene1", "", PlayCarTripToArrival, {kBackKey}, 30, "Scene1_game_car"},
};

// How many moments each level is left at; BRULO_LEAVINGS asks for more.
int Leavings() {
  const char* asked = std::getenv("BRULO_LEAVINGS");
  return asked ? std::max(1, std::atoi(asked)) : 3;
}

class LeavingTest : public Player, public testing::WithParamInterface<Level> {
 protected:
  // Opens the map as a child who has passed the levels before this one would find it.
  void OpenTheMap(const Level& level, Control control) {
    for (const std::string_view each : kLevels) {
      Preferences::SetInt(each, 1);
      if (each == level.level) break;
      Preferences::SetInt(fmt::format("{}_passed", each), 1);
    }
    if (!level.first_scene.empty()) Preferences::Delete("Scene1_passed");
    Preferences::SetInt("controlIsHard", control == Control::Taps ? 1 : 0);
    AddMissingScenes();
    StartGame("MainMenu");
    WaitForScene("MainMenu");
  }

  void Enter(const Level& level) {
    if (level.first_scene.empty()) {
      TapWhenReady(level.button);
      WaitForScene(level.level);
    } else {
      Stage::Load(level.first_scene);
      WaitForScene(level.first_scene);
    }
  }

  // What works or sounds on the objects that outlast scenes, by object.
  static std::set<std::string> KeptWork() {
    std::set<std::string> work;
    const Ref<Scene> active = Stage::active_scene();
    const auto kept = [&](const Component& host) { return !(host.object().scene() == active); };
    for (const Sequences::Pending& each : Sequences::All()) {
      if (kept(*each.host)) {
        work.insert(fmt::format("{} of {}{}", each.delayed_call ? "the delayed call" : "the step sequence",
                                each.host->object().path(), each.name.empty() ? "" : " named " + each.name));
      }
    }
    // The music goes on from scene to scene.
    const auto is_music = [](const Mixer::Sound& sound) {
      return sound.source->object().path().starts_with("[MUSIC]");
    };
    for (const Mixer::Sound& each : Mixer::Sounds()) {
      if (kept(*each.source) && !is_music(each))
        work.insert(fmt::format("the sound {} on {}", each.clip, each.source->object().path()));
    }
    SceneObject& kept_root = Stage::root(Stage::root_count() - 1);
    kept_root.ForEach(Among::All, [&](SceneObject& object) {
      int tweens = static_cast<int>(tween::AllOf(object).size());
      for (int i = 0; i < object.component_count(); ++i) tweens += tween::AllOf(object.component(i)).size();
      if (tweens > 0) work.insert(fmt::format("{} tweens of {}", tweens, object.path()));
    });
    return work;
  }

  // Between scenes the cover hides the buttons. A level may also ask for its next scene in the very moment of the
  // press, and the loader then refuses the later of the two, as it should, and says so in the log: the child sees
  // the level go on, and presses again.
  void LeaveBy(const Exit& exit) {
    constexpr int kMostPresses = 5;
    const auto changing_scenes = [] { return Zuv::SceneLoader::IsLoadingLevel(); };
    for (int press = 0; press < kMostPresses && scene() != "MainMenu"; ++press) {
      WaitFor("the scene", [&] { return !changing_scenes(); });
      exit.take(*this);
      RunSeconds(0.1f);
      WaitFor("the scene", [&] { return !changing_scenes(); });
    }
    ASSERT_EQ(scene(), "MainMenu");
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors,
                  [](const std::string& error) { return error.ends_with("the next transition is impossible!"); });
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  void ExpectNothingLeftBehind(const std::set<std::string>& before) {
    RunSeconds(1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(SeesHint());
    std::vector<std::string> left;
    std::ranges::set_difference(KeptWork(), before, std::back_inserter(left));
    EXPECT_THAT(left, testing::IsEmpty());
  }
};

INSTANTIATE_TEST_SUITE_P(, LeavingTest, testing::ValuesIn(kLeavableLevels),
                         [](const auto& info) { return std::string(info.param.scene()); });

TEST_P(LeavingTest, IsLeftAtAnyMomentWithNothingLeftBehindAndThenPlayedToItsPhoto) {
  const Level& level = GetParam();
  Dice dice(std::hash<std::string_view>{}(level.scene()));
  const Control control = dice.Int(0, 2) == 0 ? Control::Drags : Control::Taps;
  OpenTheMap(level, control);
  const std::set<std::string> before = KeptWork();

  for (int leaving = 0; leaving < Leavings(); ++leaving) {
    const Exit& exit = level.exits[leaving % level.exits.size()];
    const float after = dice.Float(0, level.most_seconds);
    SCOPED_TRACE(fmt::format("left by {} after {:.2f} s in {}", exit.name, after, EnumName(control)));
    try {
      Enter(level);
      InterruptAt(host().seconds_stepped() + after);
      try {
        (level.meanwhile ? level.meanwhile : level.play)(*this);
        FAIL() << "played to the end before it could be left";
      } catch (const Interrupted&) {
        LeaveBy(exit);
      }
    } catch (const std::exception& error) {
      FAIL() << error.what();
    }
    ASSERT_FALSE(HasPassed(level.level));
    ExpectNothingLeftBehind(before);
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
  }

  Enter(level);
  level.play(*this);
  EXPECT_TRUE(HasPassed(level.level));
}

}  // namespace
