/*
 * Runs whole scene transitions frame by frame and checks the cover, the reported progress, the
 * logged errors and the scene that ends up open. Two doubles feed the loader: SlowLoadable takes a
 * set number of frames or throws halfway, and TestOffer gives a prepared reply and counts the
 * questions. Advertisements are only a flag in AdsInterop, raised by an offer or a callback and
 * lowered by the test, so the test decides how long one lasts. TakeErrors empties the log it
 * returns, so a check lists only the errors since the one before.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/service_fade.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offer_base.h"
#include "framework/scenes/transition_handler.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using namespace Zuv::SceneManagement;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Something that loads over a number of frames, and may fail halfway.
class SlowLoadable : public ILoadable {
 public:
  // The frame count must be above zero, since progress divides by it.
  SlowLoadable(std::string id, int frames, bool fails = false, std::string bytes = "")
      : id_(std::move(id)), frames_(frames), fails_(fails), bytes_(std::move(bytes)) {}

  const std::string& identifier() const override { return id_; }
  bool isDone() const override { return done_; }
  float progress() const override { return static_cast<float>(step_) / frames_; }
  // The text is given only while steps remain, so the line on the screen has nothing to show for a
  // finished load.
  std::string GetProgressBytesString() const override { return step_ < frames_ ? bytes_ : ""; }
  Steps GetEnumerator() override { return Load(this); }
  void Dispose() override { disposed = true; }

  bool disposed = false;

 private:
  static Steps Load(SlowLoadable* self) {
    for (self->step_ = 0; self->step_ < self->frames_; ++self->step_) {
      // With 30 frames this throws at step 15, after fifteen frames of normal loading. The done
      // flag then stays false, so a loader that waited for that flag alone would never go on.
      if (self->fails_ && self->step_ == self->frames_ / 2) throw std::runtime_error("the table is malformed");
      co_await NextFrame();
    }
    self->done_ = true;
  }

  std::string id_;
  int frames_;
  bool fails_;
  std::string bytes_;
  int step_ = 0;
  bool done_ = false;
};

// An offer that answers as it is told, and counts how often it was asked.
class TestOffer : public ISceneOffer {
 public:
  TestOffer(int priority, OfferReply reply, std::string scene = "")
      : reply(reply), priority_(priority), scene_(scene) {}

  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int priority() const override { return priority_; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    // Counted before the throw, so a failing offer also shows up as asked.
    ++asked;
    if (throws) throw std::runtime_error("no luck");
    // The target can be changed only while a transition runs, which holds here because the loader
    // asks its offers during one.
    if (reply == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene(scene_);
    // Nothing in this class lowers the flag again; the test has to do it, or the transition stays
    // held.
    if (reply == OfferReply::ShowWithAds) ADS::Core::AdsInterop::set_isFullscreenAdVisible(true);
    return reply;
  }
  const SceneNames& ScenesList() const override { return scenes_; }
  std::string OfferScene() const override { return scene_; }

  OfferReply reply;
  int asked = 0;
  bool valid = true, throws = false;

 private:
  int priority_;
  std::string scene_;
  SceneNames scenes_;
};

class TransitionsTest : public GameTest {
 protected:
  TransitionsTest() {
    WriteFile("resources/ProjectSettings.yaml", "first_scene_name: First\n");
    AddScene("InitScene", "objects: []");
    for (const char* name : {"First", "Second", "Offered"}) AddScene(name, "objects: []");
  }

  // The cover's alpha, or -1 while it is hidden.
  static float Cover() {
    const Ref<ServiceFade>& fade = ServiceFade::agent();
    // A cover that is active but fully transparent gives 0, not -1. The test of the ad in the
    // empty scene depends on that difference.
    return fade && fade->object().active() ? fade->Get<CanvasGroup>()->alpha() : -1;
  }

  // The progress reported at each frame until the transition ends.
  std::vector<float> ProgressUntilDone() {
    std::vector<float> reports;
    SceneLoaderBase::OnLoadProgressChange += [&](float progress) { reports.push_back(progress); };
    EXPECT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 30));
    // The handler refers to the local vector, so it must be gone before this function returns; a
    // later report would otherwise write to a dead object.
    SceneLoaderBase::OnLoadProgressChange->Clear();
    return reports;
  }
};

TEST_F(TransitionsTest, TheGameLeavesInitSceneBehindTheFadeForTheFirstScene) {
  StartGame();
  EXPECT_EQ(scene(), "InitScene");
  std::vector<std::pair<float, float>> seen;  // seconds, alpha
  ASSERT_TRUE(RunUntil([&] {
    seen.emplace_back(static_cast<float>(Time::real_now()), Cover());
    return scene() == "First";
  }));
  // About half a second to cover the screen and change the scene, and as much again to uncover it,
  // which the check near one second below confirms.
  EXPECT_NEAR(Time::real_now(), 0.5, 0.1);
  // Uncovering starts in the frame that activates the scene.
  EXPECT_GT(Cover(), 0.95f);
  ASSERT_TRUE(RunUntil([] { return Cover() < 0; }));
  EXPECT_NEAR(Time::real_now(), 1, 0.12);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());

  // Elsewhere the loader stays where it is started.
  RestartGame("Second");
  RunSeconds(1);
  EXPECT_EQ(scene(), "Second");
}

TEST_F(TransitionsTest, OneTransitionAtATimeAndNeverToNothing) {
  StartGame("Second");
  const Transition first = SceneLoaderBase::SwitchToScene("First");
  // The refused request returns the running transition, not null, so a caller still gets a handle
  // it can use. The target stays "First".
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Offered"), first);
  EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► There is still a transition to the scene, so the next "
                                        "transition is impossible!"));
  EXPECT_TRUE(RunUntilScene("First"));
  RunSeconds(1);
  // A handle does not outlive its transition: once the scene is open, applying it again gives null
  // and an error.
  EXPECT_EQ(SceneLoaderBase::ApplyTransition(first), nullptr);
  for (const char* nothing : {"", "None"}) EXPECT_EQ(SceneLoaderBase::SwitchToScene(nothing), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("SceneLoader ► The current transition is considered completed and cannot be reused.",
                          "SceneLoader ► Switch to Null scene is impossible!",
                          "SceneLoader ► Switch to Null scene is impossible!"));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());

  // With no transition running there is no target to replace, so the call only logs an error.
  SceneLoaderBase::SetTargetScene("Offered");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("SceneLoader ► You can set the target scene only when switching the scene transition."));
}

TEST_F(TransitionsTest, AMissingSceneLeadsToTheFirstOneAndAGameWithoutItShowsWhy) {
  StartGame("Second");
  SceneLoaderBase::SwitchToScene("Nowhere", TransitionMethod::None);
  EXPECT_TRUE(RunUntilScene("First", 2));
  RunFrames(2);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene \"Nowhere\"")));

  // Now the fallback is missing as well. The file is rewritten before the restart so that the new
  // game starts with the wrong name.
  WriteFile("resources/ProjectSettings.yaml", "first_scene_name: Lost\n");
  RestartGame("Second");
  SceneLoaderBase::SwitchToScene("Nowhere");
  RunSeconds(2);
  EXPECT_EQ(scene(), "Second");
  // With nowhere to go the transition never ends. The old scene stays loaded and the warning panel
  // tells the player about it.
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Nowhere\""), HasSubstr("\"Lost\""),
                                        "SceneLoader ► First scene Lost are not found."));
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(TransitionsTest, OffersAreAskedFromTheHighestDownUntilOneActs) {
  StartGame("Second");
  const auto redirect = std::make_shared<TestOffer>(50, OfferReply::ShownNoAds, "Offered");
  const auto failing = std::make_shared<TestOffer>(80, OfferReply::Skipped);
  const auto gone = std::make_shared<TestOffer>(90, OfferReply::ShownNoAds, "Second");
  const auto ad = std::make_shared<TestOffer>(-300, OfferReply::ShowWithAds);
  failing->throws = true;
  gone->valid = false;
  // Added out of order on purpose, so that the order of asking can come only from the priorities
  // 90, 80, 50 and -300.
  for (const auto& offer : {redirect, failing, gone, ad}) SceneLoaderBase::AddOffer(offer);

  SceneLoaderBase::SwitchToScene("First");
  EXPECT_TRUE(RunUntilScene("Offered"));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "First");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Second");
  // The one at 90 is not valid and is passed over unasked, the one at 80 throws, and the one at 50
  // redirects. That makes two questions, and the ad at -300 is never reached.
  EXPECT_EQ(redirect->asked + failing->asked + ad->asked + gone->asked, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► offer runtime_error - no luck"));
  RunSeconds(1);

  // Leaving the offer's own scene keeps the scene before it as the previous one; the ad holds the cover until it ends.
  redirect->reply = OfferReply::Skipped;
  failing->throws = false;
  // This time the offers at 80 and 50 both skip, so the question gets down to the ad for the first
  // time.
  SceneLoaderBase::SwitchToScene("First");
  RunSeconds(3);
  EXPECT_EQ(scene(), "Offered");
  // Three seconds are far more than a transition needs, so only the raised ad flag can be holding
  // the cover at full.
  EXPECT_FLOAT_EQ(Cover(), 1);
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Second");
  ADS::Core::AdsInterop::set_isFullscreenAdVisible(false);
  EXPECT_TRUE(RunUntilScene("First"));
  EXPECT_EQ(ad->asked, 1);
  EXPECT_EQ(redirect->asked, 2);
}

TEST_F(TransitionsTest, PreloadablesAreWaitedForWithEvenProgressAndAFailureHoldsNothing) {
  StartGame("Second");
  const auto table = std::make_shared<SlowLoadable>("table", 30, false, "1.5 MB / 3 MB");
  const auto broken = std::make_shared<SlowLoadable>("broken", 30, true);
  SceneLoaderBase::AddLoadable(table);
  SceneLoaderBase::AddLoadable(broken);
  SceneLoaderBase::SwitchToScene("First");
  // This moment has to fall while the table is still loading, because its text of bytes is empty
  // once its 30 steps are done.
  RunSeconds(0.7f);
  ASSERT_TRUE(ServiceMessage::agent());
  EXPECT_TRUE(ServiceMessage::agent()->object().active());
  EXPECT_EQ(TextOf("ServiceMessage"), "1.5 MB / 3 MB Please wait, the update is downloading.");
  const Ref<SceneObject> ring = RequireObject("Ring");
  EXPECT_TRUE(ring->active());

  const std::vector<float> reports = ProgressUntilDone();
  EXPECT_EQ(scene(), "First");
  // While the preloadables run, progress rises by no more than a frame's time; the scene's own load starts again.
  const auto drop = std::ranges::is_sorted_until(reports);
  ASSERT_NE(drop, reports.end()) << testing::PrintToString(reports);
  // The wait must have come most of the way before the scene's load starts over, even though one
  // of the two loadables stopped at half.
  EXPECT_GT(*std::prev(drop), 0.7f);
  // Starts at the second report, since each is compared with its predecessor, and stops before the
  // drop. The small margin allows for float rounding.
  for (auto each = std::next(reports.begin()); each != drop; ++each)
    EXPECT_LE(*each - *std::prev(each), kFrame + 1e-4f);
  EXPECT_TRUE(std::is_sorted(drop, reports.end()));
  EXPECT_FLOAT_EQ(reports.back(), 1);
  // The loadable that threw is disposed of like a finished one, and its error is logged once.
  EXPECT_TRUE(broken->disposed);
  EXPECT_FALSE(ServiceMessage::agent()->object().active());
  EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
  EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► Loadable runtime_error - the table is malformed"));
}

TEST_F(TransitionsTest, TheDownloadLineSpeaksRussianToRussiansAndEnglishToAllOthers) {
  for (const auto& [locale, line] : {std::pair{"ru_RU", "3 MB Пожалуйста, подождите, скачивается обновление."},
                                     {"de_DE", "3 MB Please wait, the update is downloading."}}) {
    host().settings().locale = locale;
    // Without this the second pass could start in the language kept from the first, and the locale
    // would not be what is tested.
    Preferences::Delete("CurrentLanguage");
    RestartGame("Second");
    SceneLoaderBase::AddLoadable(std::make_shared<SlowLoadable>("table", 30, false, "3 MB"));
    SceneLoaderBase::SwitchToScene("First");
    RunSeconds(0.7f);
    EXPECT_EQ(TextOf("ServiceMessage"), line);
    EXPECT_TRUE(RunUntilScene("First"));
  }
}

TEST_F(TransitionsTest, AHeldTransitionKeepsTheScreenCoveredUntilItIsLet) {
  StartGame("Second");
  const auto later = std::make_shared<SlowLoadable>("later", 5);
  SceneLoaderBase::AddLoadable(later);
  // The first setting lets the transition run without the waiting loadable; the second keeps the
  // loaded scene from opening.
  SceneLoaderBase::SwitchToScene("First")->HandleILoadable(false).AllowSceneActivation(false);
  float most = 0;
  SceneLoaderBase::OnLoadProgressChange += [&](float progress) { most = std::max(most, progress); };
  RunSeconds(2);
  EXPECT_EQ(scene(), "Second");
  EXPECT_FLOAT_EQ(Cover(), 1);
  // While the scene is held, progress stops short of the end, so a bar on the cover does not look
  // complete.
  EXPECT_LE(most, 0.95f);
  SceneLoaderBase::GetTransitionHandler()->AllowSceneActivation();
  EXPECT_TRUE(RunUntilScene("First"));
  // The loadable was left out of this transition but not dropped, so it still waits for a later
  // one.
  EXPECT_TRUE(SceneLoaderBase::IsResourcesAreWaiting());
}

TEST_F(TransitionsTest, TheOtherKindsCoverAndUncoverWithoutOrThroughAnEmptyScene) {
  StartGame("Second");
  std::vector<std::string> scenes_seen;
  SceneLoaderBase::SwitchViaEmpty("First");
  ASSERT_TRUE(RunUntil([&] {
    // Notes a scene only when it differs from the last one, so three entries mean that something
    // stood between "Second" and "First".
    if (scenes_seen.empty() || scenes_seen.back() != scene()) scenes_seen.push_back(scene());
    return !SceneLoaderBase::IsLoadingLevel();
  }));
  EXPECT_EQ(scenes_seen.front(), "Second");
  EXPECT_EQ(scenes_seen.back(), "First");
  EXPECT_GE(scenes_seen.size(), 3u) << testing::PrintToString(scenes_seen);

  bool obscured = false, ad_shown = false;
  SceneLoaderBase::SimulateTransition([&] { obscured = true; },
                                      [&] {
                                        ad_shown = true;
                                        ADS::Core::AdsInterop::set_isFullscreenAdVisible(true);
                                      });
  RunSeconds(1.5f);
  EXPECT_TRUE(ad_shown);
  // The second callback has already run and raised the ad, while the first is kept back until the
  // ad is over.
  EXPECT_FALSE(obscured);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  ADS::Core::AdsInterop::set_isFullscreenAdVisible(false);
  // Both conditions are needed: the end of the transition and the end of the fade are separate
  // things to wait for.
  ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel() && Cover() < 0; }));
  EXPECT_TRUE(obscured);

  const auto offer = std::make_shared<TestOffer>(10, OfferReply::Skipped);
  SceneLoaderBase::AddOffer(offer);
  obscured = false;
  // With a name the simulated transition asks the offers too. No scene is called "Pause", and the
  // game stays in "First".
  SceneLoaderBase::SimulateTransition("Pause", [&] { obscured = true; });
  ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel() && Cover() < 0; }));
  EXPECT_TRUE(obscured);
  EXPECT_EQ(offer->asked, 1);
  EXPECT_EQ(scene(), "First");
}

// An offer that redirects a simulated transition shows its scene on top of the current one, uncovered, until it is
// complete; then the cover comes back, the offer's scene goes, and the transition ends on the scene it began on.
TEST_F(TransitionsTest, ASimulatedTransitionShowsTheOffersSceneOnTopUntilTheOfferIsComplete) {
  StartGame("Second");
  const auto offer = std::make_shared<TestOffer>(10, OfferReply::ShownNoAds, "Offered");
  SceneLoaderBase::AddOffer(offer);
  bool changed = false;
  SceneLoaderBase::SimulateTransition("Pause", [&] { changed = true; });
  ASSERT_TRUE(RunUntilScene("Offered"));
  ASSERT_TRUE(RunUntil([] { return Cover() < 0; }));
  RunSeconds(2);
  EXPECT_EQ(scene(), "Offered");
  // The current scene is now the offer's, but the one below has to stay loaded, since the
  // transition returns to it without loading it again.
  EXPECT_TRUE(Stage::FindScene("Second")) << "the offer's scene lies on top";
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FALSE(changed);

  host().settings().platform = Platform::Android;  // Where the screen event is sent.
  std::vector<std::string> sent;
  AnalyticsManager::OnLogEvent() += [&](const std::string& name, const AnalyticsManager::Fields& fields) {
    sent.push_back(name + " " + AnalyticsManager::ConvertFieldsToString(fields));
  };
  SceneOfferExtension::CompleteOffer(*offer);
  RunFrames(3);
  // Only a few frames have passed, so the fade is partly done; any alpha above zero shows that
  // covering has begun.
  EXPECT_GT(Cover(), 0) << "covered again";
  ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel() && Cover() < 0; }));
  EXPECT_EQ(scene(), "Second");
  EXPECT_FALSE(Stage::FindScene("Offered"));
  EXPECT_TRUE(changed);
  // Looks for this one line among the events, so that others sent on the way do not matter.
  EXPECT_THAT(sent, testing::Contains("LogScreen message:Pause"));
  // The handler holds a reference to the local list and has to be removed before the test ends.
  AnalyticsManager::OnLogEvent().Clear();
}

// Through the empty scene: a target that is missing ends in the first scene, and an ad shown between the scenes has
// nothing over it, while the cover is back at once for the load.
TEST_F(TransitionsTest, AMissingTargetThroughTheEmptySceneEndsInTheFirstAndAnAdThereShowsUncovered) {
  StartGame("Second");
  SceneLoaderBase::SwitchViaEmpty("Nowhere");
  ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
  EXPECT_EQ(scene(), "First");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene \"Nowhere\"")));

  SceneLoaderBase::AddOffer(std::make_shared<TestOffer>(10, OfferReply::ShowWithAds));
  SceneLoaderBase::SwitchViaEmpty("Second");
  ASSERT_TRUE(RunUntilScene("None", 5));
  RunSeconds(2);
  EXPECT_EQ(scene(), "None");
  // Exactly 0 means the fade is still active but transparent; a hidden one would read as -1.
  EXPECT_EQ(Cover(), 0) << "nothing covers the ad";
  ADS::Core::AdsInterop::set_isFullscreenAdVisible(false);
  std::vector<float> covers;
  ASSERT_TRUE(RunUntil([&] {
    // Sampled before the scene is compared, so the list has an entry even if "Second" opened at
    // the first look.
    covers.push_back(Cover());
    return scene() == "Second";
  }));
  ASSERT_FALSE(covers.empty());
  EXPECT_EQ(covers.front(), 1) << "opaque again without a fade";
}

// Each view starts from nothing when it is shown, follows every report, and misses those made while it is hidden.
TEST_F(TransitionsTest, TheLoadingViewsShowEachReportFromNothingAndForgetWhatCameWhileHidden) {
  // The label starts with "99%" and the bar with a right edge of 0.9, so the empty state below can
  // come only from the views resetting themselves.
  AddScene("Views", R"(
objects:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Fill, rect: {size: 100}, components: {UiImage: {}, LoadingIndicator: {}}}
      - {name: Percent, rect: {size: 100}, components: {UiText: {text: "99%"}, LoadingPercent: {}}}
      - {name: Bar, rect: {pin: [0.2, 0, 0.9, 1]}, components: {LoadingProgressRect: {}}}
)");
  StartGame("Views");
  RunFrames();
  const Ref<UiImage> fill = Require<UiImage>("Fill");
  const Ref<UiText> percent = Require<UiText>("Percent");
  const Ref<UiRect> bar = RequireObject("Bar")->Get<UiRect>();
  const auto shown = [&] { return std::tuple{fill->fill(), percent->text(), bar->anchors()}; };
  const auto showing = [](float fill, std::string text, float right) {
    // The bar's left anchor stays at 0.2 in all cases and only the right one follows the progress,
    // even down to 0, where it lies left of the other.
    return std::tuple{fill, text, Anchors{{0.2f, 0}, {right, 1}}};
  };
  EXPECT_EQ(shown(), showing(0, "", 0)) << "nothing before the first report";
  SceneLoaderBase::ChangeLoadProgress(0.456f);
  EXPECT_EQ(shown(), showing(0.456f, "45.6%", 0.456f));

  const std::vector<Ref<SceneObject>> views{&fill->object(), &percent->object(), &bar->object()};
  for (const Ref<SceneObject>& view : views) view->set_active(false);
  // A report of 0.8 while all three are hidden must leave no trace; they come back at 0 and pick
  // up again with the next one.
  SceneLoaderBase::ChangeLoadProgress(0.8f);
  for (const Ref<SceneObject>& view : views) view->set_active(true);
  EXPECT_EQ(shown(), showing(0, "", 0));
  SceneLoaderBase::ChangeLoadProgress(1);
  EXPECT_EQ(shown(), showing(1, "100.0%", 1));
}

TEST_F(TransitionsTest, AButtonOpensItsNamedSceneBeforeItsListedOne) {
  // "MainMenu" is not among the scenes of this fixture, so reaching "Second" proves that
  // safeTarget wins over target. The other button names no scene at all.
  AddScene("Buttons", R"(
objects:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - name: Named
        rect: {at: [-300, 0], size: [200, 200]}
        components: {UiImage: {}, GoToSceneButton: {safeTarget: Second, target: MainMenu, resetGameMode: true}}
      - name: Nowhere
        rect: {at: [300, 0], size: [200, 200]}
        components: {UiImage: {}, GoToSceneButton: {}}
)");
  StartGame("Buttons");
  AnalyticsManager::set_game_mode(5);
  Tap("Nowhere");
  EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► Switch to Null scene is impossible!"));
  // The button without a target leaves the mode at 5. The one below asks for the reset and brings
  // it to 0.
  EXPECT_EQ(AnalyticsManager::game_mode(), 5);
  Tap("Named");
  EXPECT_TRUE(RunUntilScene("Second"));
  EXPECT_EQ(AnalyticsManager::game_mode(), 0);
}

TEST_F(TransitionsTest, TheGameFacadeSwitchesByTheScenesName) {
  AddScene("Scene3", "objects: []");
  StartGame("Second");
  // "Second" is not known to the facade and reads as None, while "Scene3" is matched with its enum
  // value by name.
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
  SceneLoader::SwitchToScene(Scenes::Scene3, 0);
  EXPECT_TRUE(RunUntilScene("Scene3", 1));
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Scene3);
}

}  // namespace
