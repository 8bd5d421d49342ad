/*
 * Drives SceneLoaderBase from scene to scene and watches what gets in between: an offer with a
 * scene of its own, or a resource that must load first. The fixture registers empty scenes under
 * the names used here, so a trip depends on names and timing alone. Go makes one whole trip and
 * lets two more frames pass, so that the next trip does not meet an unfinished one. Where a stop
 * on the way is expected, the tests call SwitchToScene themselves and look before the trip ends.
 */
#include "engine/device/screen.h"
#include "framework/core/path_info.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offer_base.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using namespace Zuv::SceneManagement;
using Localization::Language;

// An offer that opens its own scene when "First" is left, and is finished by the test.
class LeafletOffer : public SceneOfferBase {
 public:
  int priority() const override { return 50; }
  std::string OfferScene() const override { return "Leaflet"; }
  const SceneNames& ScenesList() const override { return scenes_; }
  using SceneOfferBase::OnComplete;

 private:
  SceneNames scenes_{"First"};
};

// A resource that takes ten frames to load.
class Leaflets : public LoadableObject {
 public:
  Leaflets() : LoadableObject("leaflets") {}
  float progress() const override { return loaded / 10.f; }
  int loaded = 0;

 private:
  Steps GetInstruction() override { return Fill(this); }
  // The coroutine holds a bare pointer, so the object has to outlive it. The count lives in the
  // object and has no start value in the loop, so a test can read it halfway.
  static Steps Fill(Leaflets* self) {
    for (; self->loaded < 10; ++self->loaded) co_await NextFrame();
  }
};

class OffersTest : public GameTest {
 protected:
  OffersTest() {
    for (const char* name : {"First", "Second", "Leaflet", "MainMenu", "ButtonMenu", "Scene3"}) {
      AddScene(name, "objects: []");
    }
  }

  void Go(const char* scene) {
    SceneLoaderBase::SwitchToScene(scene, 0);
    // A failed assertion returns from this helper only, and the calling test goes on. The scene's
    // name in the message tells which trip failed.
    ASSERT_TRUE(RunUntilScene(scene, 2)) << scene;
    RunFrames(2);
  }
};

TEST_F(OffersTest, AnOfferedSceneComesBetweenAndTheTripGoesOnAfterIt) {
  host().settings().platform = Platform::Android;  // The desktop has no network.
  StartGame("First");
  const auto offer = std::make_shared<LeafletOffer>();
  SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::SwitchToScene("Second", 0);
  ASSERT_TRUE(RunUntilScene("Leaflet", 2));
  RunFrames(2);
  // Until this call the offer's scene stays, which is why the trip to "Second" is checked only
  // after it.
  offer->OnComplete();
  EXPECT_TRUE(RunUntilScene("Second", 2));
  RunFrames(2);

  // Held back for 65 s of game time, and never without the internet.
  Go("First");
  Go("Second");
  RunSeconds(65);
  host().set_reachability(Reachability::None);
  Go("First");
  // A leaflet shown here would stay open, as nobody completes it, and Go would fail to reach
  // "Second" in its two seconds.
  Go("Second");
  host().set_reachability(Reachability::LocalNetwork);
  Go("First");
  SceneLoaderBase::SwitchToScene("Second", 0);
  EXPECT_TRUE(RunUntilScene("Leaflet", 2));
}

TEST_F(OffersTest, TheScreenStaysAwakeInTheGamesScenesOnly) {
  StartGame("First");
  Go("MainMenu");
  EXPECT_EQ(Screen::sleep_timeout(), Screen::kNeverSleep);
  Go("ButtonMenu");
  EXPECT_EQ(Screen::sleep_timeout(), 60);
  Go("Scene3");
  EXPECT_EQ(Screen::sleep_timeout(), Screen::kNeverSleep);
}

TEST_F(OffersTest, AResourceNeededInSomeScenesWaitsForATransitionToOneOfThem) {
  StartGame("First");
  const auto leaflets = std::make_shared<Leaflets>();
  leaflets->SetNecessaryFor({"Scene3"});
  EXPECT_EQ(SceneLoaderBase::FindOffer<Leaflets>(), leaflets);
  Go("Second");
  EXPECT_EQ(leaflets->loaded, 0);
  SceneLoaderBase::SwitchToScene("Scene3", 0);
  // Four frames are fewer than the ten the load takes, so the old scene must still be there.
  RunFrames(4);
  EXPECT_EQ(scene(), "Second");
  EXPECT_TRUE(RunUntilScene("Scene3", 2));
  EXPECT_TRUE(leaflets->isDone());
  EXPECT_EQ(leaflets->loaded, 10);
  // Once loaded it is no longer offered.
  Go("First");
  EXPECT_FALSE(SceneLoaderBase::FindOffer<Leaflets>());

  // Needed everywhere, during a transition: that transition waits for it.
  const auto more = std::make_shared<Leaflets>();
  SceneLoaderBase::SwitchToScene("Second", 0);
  // The order matters: the switch is already under way when this resource is announced, and it
  // must still be loaded before "Second" opens.
  more->SetNecessaryFor({});
  EXPECT_TRUE(SceneLoaderBase::IsResourcesAreWaiting());
  EXPECT_TRUE(RunUntilScene("Second", 2));
  EXPECT_TRUE(more->isDone());
  EXPECT_FALSE(SceneLoaderBase::FindOffer<Leaflets>());
}

TEST_F(OffersTest, SizesAndPathsAreWrittenAsTheLoaderShowsThem) {
  EXPECT_EQ(LoadableObject::BytesToString(512, 1000), "512/1000 b");
  EXPECT_EQ(LoadableObject::BytesToString(1536, 2048), "1.5/2 Kb");
  // Both numbers share one unit with a step of 1024: 2500000 / 1048576 is 2.38 and 5000000 /
  // 1048576 is 4.77.
  EXPECT_EQ(LoadableObject::BytesToString(2'500'000, 5'000'000), "2.38/4.77 Mb");

  StartGame("First");
  const PathInfo texts{"LanguageText/Text"};
  EXPECT_EQ(texts.PathResource(Language::English, true, false), "LanguageText/Textenglish");
  EXPECT_EQ(PathInfo{"a/b/c/"}.GetRootForResource(Language::English, false, true), "c/");
  // Without a closing slash the last part counts as a file, so its folder is kept with it; a path
  // with no folder comes back whole.
  EXPECT_EQ(PathInfo{"a/b/c"}.GetRootForResource(Language::English, false, true), "b/c");
  EXPECT_EQ(PathInfo{"abc"}.GetRootForResource(Language::English, false, true), "abc");
}

}  // namespace
