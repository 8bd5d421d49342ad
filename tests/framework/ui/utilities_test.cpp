/*
 * Checks the small helpers of the framework one by one: weighted and shuffled choice, encryption,
 * the typed buffer, tweens under a pause, smooth value changes, pivots, camera lookup, clicks and
 * screenshots. Most tests start the nearly empty scene "Quiet", because the helpers need a running
 * game but little in it; the others add scenes of their own. Static helpers are called directly,
 * while those that work over time are started and then watched as simulated frames pass.
 */
#include <filesystem>

#include "engine/animation/tweens.h"
#include "engine/device/screen.h"
#include "engine/storage/cipher.h"
#include "framework/core/coroutine_handler.h"
#include "framework/ui/buffer_manager.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/encryption_tool.h"
#include "framework/ui/get_screen.h"
#include "framework/ui/pause_manager.h"
#include "framework/ui/pointer_click.h"
#include "framework/ui/random_list.h"
#include "framework/ui/rect_transform_utils.h"
#include "framework/ui/screen_shoot_taker.h"
#include "framework/ui/weighted_random.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace Zuv;
using namespace Zuv::Utility;

class UtilitiesTest : public GameTest {
 protected:
  UtilitiesTest() {
    AddScene("Quiet", R"(
objects:
  - {name: Box}
)");
    AddScene("Obsolete", R"(
objects:
  - {name: Old, components: {ObsoletedTemplateComponent: {comment: use the new door}}}
  - {name: Smoke, components: {DestroyWithDelay: {seconds: 0.5}}}
)");
  }
};

TEST_F(UtilitiesTest, AWeightedChoiceIsNeverOutOfRangeNorWeightless) {
  StartGame("Quiet");
  struct Case {
    std::vector<float> weights;
    std::vector<int> possible;
  };
  const Case cases[] = {
      {{1, 0, 1}, {0, 2}}, {{0, 1}, {1}}, {{1, 0}, {0}}, {{0, 0, 3, 0}, {2}}, {{0.1f, 0.2f, 0.7f}, {0, 1, 2}}};
  for (const Case& each : cases) {
    std::set<int> drawn;
    // With 300 draws even the weight of 0.1 is all but sure to turn up: the chance of missing it
    // is 0.9 to the power of 300, about 2 in 10^14.
    for (int i = 0; i < 300; ++i) drawn.insert(WeightedRandom::RandomW(each.weights));
    EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.end()), each.possible) << each.weights.size();
  }
  // The needles that a draw may bring: the ends, and a sum that rounding left just short of 1.
  const std::vector<float> lookups{0.5f, 0.5f, 0.999f};
  // The table holds running sums, so two equal entries mean that the second has no weight. A
  // needle of 0.7 passes both 0.5s and lands on index 2; a needle of 1 lies beyond the last sum
  // and must still give the last index, not one past it.
  EXPECT_EQ(WeightedRandom::binary_search(0, lookups), 0);
  EXPECT_EQ(WeightedRandom::binary_search(0.7f, lookups), 2);
  EXPECT_EQ(WeightedRandom::binary_search(1, lookups), 2);
  // The weights add up to 4, so the running sums are 1/4 and 4/4.
  EXPECT_THAT(WeightedRandom::CalcLookups({1, 3}), ElementsAre(0.25f, 1));
  // With nothing to choose from, be it no weights or only zeros, the answer is -1, which callers
  // must not use as an index.
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
  EXPECT_EQ(WeightedRandom::RandomW({0, 0}), -1);
}

TEST_F(UtilitiesTest, ARandomListDealsEachElementOncePerRound) {
  StartGame("Quiet");
  RandomList<int> list{1, 2, 3};
  std::vector<int> first;
  for (int i = 0; i < 3; ++i) first.push_back(list.Get());
  EXPECT_THAT(std::set<int>(first.begin(), first.end()), ElementsAre(1, 2, 3));
  // The order dealt in the first round stays the same in later rounds while the list does not
  // change.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Get(), first[i]);
  }
  // Twelve draws from three elements end exactly on a round, so the next five make one whole round
  // of the grown list.
  list.push_back(4);
  list.push_back(5);
  std::set<int> second;
  for (int i = 0; i < 5; ++i) second.insert(list.Get());
  EXPECT_EQ(second.size(), 5u);
  // An empty list gives a default value instead of failing.
  EXPECT_EQ(RandomList<std::string>().Get(), "");
  // A count given alone is room, not elements.
  RandomList<int> reserved(8);
  EXPECT_TRUE(reserved.empty());
  EXPECT_GE(reserved.capacity(), 8u);
  EXPECT_EQ(reserved.Get(), 0);
}

TEST_F(UtilitiesTest, TheCipherGivesBackWhatItWasGivenAndTheKeyIsASetting) {
  StartGame("Quiet");
  const EncryptionTool tool;
  // The samples cover an empty text, a single byte, letters of several bytes and a text of exactly
  // 16 bytes.
  for (const char* text : {"", "a", "Привет, Зуна!", "exactly sixteen."}) {
    EXPECT_EQ(tool.DecryptString(tool.EncryptString(text)), text);
  }
  // Equal texts must encrypt equally. The comparison after the phrase changes rests on this: if
  // the result varied from call to call, a difference there would prove nothing.
  EXPECT_EQ(tool.EncryptString("same"), tool.EncryptString("same"));
  EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(7)), 7);
  EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(-123456)), -123456);
  EXPECT_FLOAT_EQ(tool.DecryptFloat(tool.EncryptFloat(0.25f)), 0.25f);
  // Malformed input must end in CipherError rather than in some wrong text.
  for (const char* broken : {"abc", "****", "AAAAAAAAAAAAAAAAAAAAAA==", "QQ=A"}) {
    EXPECT_THROW(tool.DecryptString(broken), CipherError) << broken;
  }
  EXPECT_EQ(Cipher::ToBase64("Man"), "TWFu");
  EXPECT_EQ(Cipher::FromBase64("TWE="), "Ma");

  // Stored texts are read back only with the shipped phrase; another one reads nothing.
  const std::string stored = tool.EncryptString("progress");
  EXPECT_EQ(EncryptionTool("Kfq:{r&3w!Tb:x~}Gn^7dk4R=;H81Nwz").DecryptString(stored), "progress");
  WriteFile("resources/ProjectSettings.yaml", "encryption_pass_phrase: '0123456789abcdef0123456789abcdef'\n");
  // The restart makes the game read the new settings, and the check below builds a new tool, since
  // the one above was made under the old phrase.
  RestartGame("Quiet");
  EXPECT_NE(EncryptionTool().EncryptString("progress"), stored);
  EXPECT_THROW(EncryptionTool("short"), CipherError);
}

TEST_F(UtilitiesTest, TheBufferGivesWhatWasStoredAsItsOwnTypeOnly) {
  StartGame("Quiet");
  BufferManager::SetVar("answer", 42);
  BufferManager::SetVar("name", std::string("Zuna"));
  EXPECT_EQ(BufferManager::GetVar<int>("answer"), 42);
  // A value stored as another type counts as absent, so the fallback comes back, and the stored
  // value stays as it was.
  EXPECT_EQ(BufferManager::GetVar<int>("name", -1), -1);
  EXPECT_EQ(BufferManager::GetVar<std::string>("name"), "Zuna");
  BufferManager::RemoveVar("answer");
  EXPECT_EQ(BufferManager::GetVar<int>("answer", 5), 5);
}

TEST_F(UtilitiesTest, ThePauseHoldsEveryTweenAndLetsTheSameOnesGo) {
  StartGame("Quiet");
  const Ref<SceneObject> box = RequireObject("Box");
  tween::MoveX(box, 10, 1);
  tween::MoveY(box, 10, 1);
  const Tween held = tween::Scale(box, Vec3(2), 1);
  // This tween is stopped by hand before it has moved and before the pause begins.
  held.Pause();
  RunSeconds(0.25f);
  PauseManager::SetPause(true);
  const Vec3 at = box->position();
  // Made during the pause and running on unscaled time, it uses up its 0.2 s while the box stands
  // still.
  const Tween in_the_pause = tween::Value(box, [] { return 0.f; }, [](float) {}, 1, 0.2f).SetUnscaled();
  RunSeconds(0.5f);
  EXPECT_EQ(box->position(), at);
  EXPECT_FALSE(in_the_pause.active());
  PauseManager::SetPause(false);
  RunSeconds(1);
  EXPECT_EQ(box->position(), Vec3(10, 10, 0));
  // Ending the pause also sets going the tween that was stopped by hand, and the full second it
  // needs brings the scale to 2.
  EXPECT_EQ(box->local_scale(), Vec3(2));
}

TEST_F(UtilitiesTest, ASmoothChangeKeepsItsPaceAndItsRounds) {
  StartGame("Quiet");
  std::vector<float> seen;
  int completed = 0;
  // Starts an instruction with fresh records. All the runs write to the same `seen` and
  // `completed`, which the callbacks hold by reference, so one run should be over before the next
  // begins.
  const auto run = [&](DoSmoothInstruction instruction) {
    seen.clear();
    completed = 0;
    return CoroutineHandler::Start(instruction.OnComplete([&] { ++completed; }).Run());
  };
  const auto watch = [&](float value) { seen.push_back(value); };

  StepsHandle once = run(DoSmoothInstruction(0.f, 1.f, 0.5f, watch));
  // Stops two frames short of the end; the three frames after that go one past it, which leaves a
  // little room for rounding on either side.
  RunSeconds(0.5f - 2 * kFrame);
  EXPECT_TRUE(once.running());
  RunFrames(3);
  EXPECT_FALSE(once.running());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(seen.back(), 1);
  EXPECT_TRUE(std::ranges::is_sorted(seen));

  // Two rounds, there and back, then done.
  StepsHandle yoyo = run(DoSmoothInstruction(0.f, 1.f, 0.5f, watch).SetLoop(2, true));
  RunSeconds(1 + 3 * kFrame);
  EXPECT_FALSE(yoyo.running());
  // Completion is told once for the whole run, not once per round.
  EXPECT_EQ(completed, 1);
  // Both turning points are hit exactly: the peak is 1 and the way back ends on 0, not merely near
  // them.
  EXPECT_EQ(*std::ranges::max_element(seen), 1);
  EXPECT_EQ(seen.back(), 0);

  StepsHandle endless = run(DoSmoothInstruction(0.f, 1.f, 0.5f, watch).SetLoop());
  RunSeconds(3);
  EXPECT_TRUE(endless.running());
  EXPECT_EQ(completed, 0);
  // Having no end of its own, this run must be stopped by hand.
  endless.Stop();

  run(DoSmoothInstruction(0.f, 1.f, 0, watch));
  // With no duration the work is done inside the start itself: no frame runs before these checks,
  // and the one value reported is the final one.
  EXPECT_THAT(seen, ElementsAre(1));
  EXPECT_EQ(completed, 1);
}

TEST_F(UtilitiesTest, AControlTurnsAboutItsMiddleWithoutMoving) {
  StartGame("Quiet");
  UiRect& rect = *SceneObject::Create("Rect")->Add<UiRect>();
  rect.set_pivot({0, 0});
  rect.set_size_delta({100, 50});
  rect.object().set_local_scale({2, 1, 1});
  RectTransformUtils::CenterPivot(rect);
  EXPECT_EQ(rect.pivot(), Vec2(0.5f));
  // Moving the pivot from the corner to the middle is a shift of half the size, (50, 25). The
  // local scale of 2 by 1 makes it (100, 25), and the position takes up that shift so that the
  // control stays where it was.
  EXPECT_EQ(rect.anchored_position(), Vec2(100, 25));
  // The product of no vectors is 1, the factor that changes nothing.
  EXPECT_EQ(RectTransformUtils::MultiplyV2({}), Vec2(1));
}

TEST_F(UtilitiesTest, ObsoleteAndShortLivedObjectsGoAway) {
  StartGame("Obsolete");
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Game object Old on scene Obsolete are obsoleted: use the new door"));
  // The obsolete object is switched off but still exists, whereas Smoke is gone even from a search
  // that includes inactive objects.
  EXPECT_FALSE(RequireObject("Old", Among::All)->active());
  RunSeconds(0.6f);
  EXPECT_FALSE(FindObject("Smoke", Among::All));
}

TEST_F(UtilitiesTest, TheCameraFoundIsTheTaggedOneElseTheOneNamedMainElseTheFirst) {
  // Where a rule should decide, the expected camera is not the first in the list, so simply taking
  // the first would fail. "Tagged" also holds a camera named Main Camera, to show that the tag
  // outranks the name.
  const struct {
    const char* scene;
    const char* objects;
    const char* found;
  } cases[] = {
      {"Tagged",
       "[{name: Side, components: {Camera: {}}}, {name: Eye, tag: MainCamera, components: {Camera: {}}},"
       " {name: Main Camera, components: {Camera: {}}}]",
       "Eye"},
      {"Named", "[{name: Side, components: {Camera: {}}}, {name: Main Camera, components: {Camera: {}}}]",
       "Main Camera"},
      {"First", "[{name: Side, components: {Camera: {}}}, {name: Other, components: {Camera: {}}}]", "Side"},
      {"Blind", "[{name: Nothing}]", ""},
  };
  for (const auto& each : cases) AddScene(each.scene, fmt::format("objects: {}", each.objects));
  for (const auto& each : cases) {
    RestartGame(each.scene);
    RunFrames();
    const Ref<Camera> found = GetScreen::FindCamera();
    // An empty name stands for no camera found at all.
    EXPECT_EQ(found ? found->name() : "", each.found) << each.scene;
  }
}

TEST_F(UtilitiesTest, AClickReachesItsHandlerOnlyWhileItsControlCanBeUsed) {
  AddScene("Clicks", R"(
objects:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Locked, rect: {at: [-300, 0], size: 150}, components: {UiImage: {}, UiButton: {interactable: false}, PointerClickHandler: {}}}
      - {name: Open, rect: {at: [0, 0], size: 150}, components: {UiImage: {}, UiButton: {}, PointerClickHandler: {}}}
      - {name: Plain, rect: {at: [300, 0], size: 150}, components: {UiImage: {}, PointerClickHandler: {}}}
)");
  StartGame("Clicks");
  RunFrames();
  std::vector<std::string> clicked;
  for (const char* name : {"Locked", "Open", "Plain"}) {
    // The handler keeps its own copy of `name`, because the loop variable is gone by the time of
    // the taps, but shares the list `clicked`.
    Require<PointerClickHandler>(name)->OnClick(
        {RequireObject(name), [&clicked, name](const PointerEvent&) { clicked.push_back(name); }});
  }
  for (const char* name : {"Locked", "Open", "Plain"}) Tap(name);
  // Plain has no button at all and still gets its click; it is a button with interactable off that
  // holds clicks back.
  EXPECT_THAT(clicked, ElementsAre("Open", "Plain"));
}

TEST_F(UtilitiesTest, TheScreenCameraAnswersTheKeysItWasGiven) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP()
      << "resizing and drawing load the graphics driver anew, and the sanitizer reports the driver's own leaks";
#endif
#endif
  host().settings().platform = Platform::Editor;
  StartGame("Quiet");
  TempFolder folder;
  const auto taker = ScreenShootTaker::Create(Key::F12, Key::F11, true);
  taker->folder = folder.path();
  std::vector<bool> shutter;
  taker->OnScreenShutter += [&](bool open) { shutter.push_back(open); };
  PressKey(Key::F11);
  PressKey(Key::F12);
  // The taker is busy until its shots are done, so the files are looked at only after it reports
  // itself ready again.
  EXPECT_FALSE(taker->canGetShot());
  EXPECT_TRUE(RunUntil([&] { return taker->canGetShot(); }));
  // Shots at other sizes must leave the screen at the width it had before.
  EXPECT_EQ(Screen::width(), 1280);

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    // Drops the first 20 characters of the name and keeps the size at its end. A name shorter than
    // that would make substr throw.
    files.push_back(entry.path().filename().string().substr(20));
  }
  // A directory is listed in no set order.
  std::ranges::sort(files);
  // The shot of the screen as it is and the first of the series share a name.
  EXPECT_THAT(files, ElementsAre("(1280x720).png", "(2208x1242).png"));
  // The shutter opens and closes once around everything, not once per picture.
  EXPECT_THAT(shutter, ElementsAre(true, false));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // Sizes that the screen cannot come close to are noted in the log, not as errors, and leave no
  // file behind.
  EXPECT_THAT(logged(), testing::Contains(HasSubstr("is too different from the required (1366x1024)")));
  EXPECT_THAT(logged(), testing::Contains(HasSubstr("is too different from the required (1344x621)")));
}

}  // namespace
