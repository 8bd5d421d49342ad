#include <set>

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_view.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/scenes/clothing/clothing.h"
#include "game/scenes/scene12/ice_cream_shop.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

// The family, in the order that they come to the counter.
constexpr std::array<std::string_view, 4> kServingOrder{"Marvik", "Brulo_mama", "Brulo_papa", "Zuna"};

// The four parts of an ice cream as the counter shows them, in serving order.
const std::array<std::array<std::string_view, 4>, 4> kParts{{
    {"rojok_BigVaffle", "rojok_SmallVaffle", "rojok_BigChockolade", "rojok_SmallChokolade"},
    {"icecream_Chocolade", "icecream_Cherry", "icecream_Orange", "icecream_Creamy"},
    {"syrup_Chocolade", "syrup_Kiwi", "syrup_Strawberry", "syrup_Creamy"},
    {"finery_Cherry", "finery_SugarStars", "finery_Umbrella", "finery_Lime"},
}};

// What the thought cloud shows, or nothing while it is shut or opening.
std::string Wanted(const Player& player) {
  const Ref<SceneObject> spot = FindObject("CloudEntityPos");
  if (!spot) return {};
  for (const Ref<SceneObject>& picture : spot->children()) {
    if (player.Sees(picture->path())) return picture->name();
  }
  return {};
}

// Taps, of the part that the cloud shows, the item that `choose` picks from the wanted one.
bool Serve(Player& player, const std::function<std::string_view(std::string_view)>& choose) {
  const std::string wanted = Wanted(player);
  if (wanted.empty()) return false;
  const std::string_view tapped = choose(wanted);
  if (!player.IsTarget(tapped)) return false;
  player.Tap(tapped);
  return true;
}

std::string_view Same(std::string_view wanted) { return wanted; }

// The next item on the same shelf.
std::string_view Other(std::string_view wanted) {
  for (const auto& part : kParts) {
    const auto found = std::ranges::find(part, wanted);
    if (found != part.end()) return part[(found - part.begin() + 1) % part.size()];
  }
  return wanted;
}

// Nothing of it shows on the screen.
bool OutOfView(const Player& player, std::string_view name) {
  const Rect box = player.ScreenBox(name);
  const Vec2 screen = Screen::size();
  return box.empty() || box.max().x <= 0 || box.x >= screen.x || box.max().y <= 0 || box.y >= screen.y;
}

// True once the camera has come close to the counter and stopped zooming. It keeps the last size, so make one for
// each wait.
std::function<bool()> CloseCamera() {
  constexpr float kItemsTouchable = 4;
  return [last = 0.f]() mutable {
    const float size = Camera::main()->size();
    return size == std::exchange(last, size) && size <= kItemsTouchable;
  };
}

Rect MenuButton() {
  for (const app::Target& target : app::TargetsInView()) {
    if (target.object->name() == "ButtonMenu") return target.box;
  }
  throw std::runtime_error("no menu button in view");
}

Json Saved() { return Json::Parse(Files::Read(Device::data_folder() + "/preferences.json")); }

}  // namespace

void PlayIceCream(Player& player) {
  player.PlayToMap("Scene12", [&] { Serve(player, Same); });
}

namespace {

class IceCreamTest : public PlayerInEachWay {
 protected:
  // A shot for each screen size.
  void Look(std::string_view name) { Shot(fmt::format("{}x{}-{}", GetParam().width, GetParam().height, name)); }

  // Serves one customer, tapping what `choose` picks, and answers what was tapped in each stage.
  std::vector<std::string> ServeOne(const std::function<std::string_view(std::string_view)>& choose) {
    std::vector<std::string> tapped;
    const auto customer_done = [] { return !Scene12::instance()->isSmallGame; };
    for (int stage = 0; stage < 4; ++stage) {
      WaitFor("the cloud's wish", [this, stage] {
        const std::string wanted = Wanted(*this);
        return !wanted.empty() && std::ranges::count(kParts[stage], wanted) && IsTarget(wanted);
      });
      const std::string wanted = Wanted(*this);
      WaitFor("the close camera", CloseCamera());
      WaitFor("the open cloud", [] { return FindObject("cloud1_ctrlr_")->Get<Animator>()->state() == "cloud_idle"; });
      // The wish shows whole, clear of the menu button and of the raccoon's face.
      EXPECT_TRUE(WhollyInView("cloud1_ctrlr_")) << "the wish of stage " << stage << " shows whole";
      const Rect wish = ScreenBox("cloud1_ctrlr_/Thought");
      EXPECT_FALSE(wish.Overlaps(MenuButton())) << "the menu button covers the wish of stage " << stage;
      EXPECT_FALSE(wish.Overlaps(ScreenBox("Racoon_papa/Face")))
          << "the wish of stage " << stage << " hides the raccoon";
      // The one served stands whole at the counter, and nobody who waits is cut by the edge.
      const std::string_view customer = kServingOrder[served_];
      EXPECT_TRUE(WhollyInView(customer)) << customer << " at stage " << stage << " spans " << ScreenBox(customer).x
                                          << " to " << ScreenBox(customer).max().x;
      if (stage == 0) ExpectNobodyCut("the close view", customer);
      EXPECT_TRUE(WhollyInView("sun") || OutOfView(*this, "sun")) << "the sun at stage " << stage << " is cut";
      tapped.emplace_back(choose(wanted));
      Look(fmt::format("{}-stage-{}", served_, stage));
      Tap(tapped.back());
      RunFrames(2);
      if (stage > 0) {
        RunSeconds(0.8f);
        Look(fmt::format("{}-stage-{}-effect", served_, stage));
      }
    }
    WaitFor("the ice cream in the hand", [&] {
      const Ref<SceneObject> cone = Scene12::instance()->currentOrder.currentRojok;
      return cone && cone->parent() && cone->parent()->name() == "Entity_hand";
    });
    // The customer stands whole while cheering with it.
    const std::string_view customer = kServingOrder[served_];
    float left = Screen::size().x, right = 0;
    for (int frame = 0; frame < kCheerFrames; ++frame, RunFrames()) {
      left = std::min(left, ScreenBox(customer).x);
      right = std::max(right, ScreenBox(customer).max().x);
    }
    EXPECT_TRUE(left >= 0 && right <= Screen::size().x)
        << customer << " with the ice cream spans " << left << " to " << right;
    Look(fmt::format("{}-in-the-hand", served_));
    ExpectLooksLike(tapped);
    WaitFor("the next customer", customer_done, 30);
    ++served_;
    return tapped;
  }

  // Each of the family but the one named is wholly in view or wholly out of it.
  void ExpectNobodyCut(std::string_view when, std::string_view but = {}) const {
    for (const std::string_view member : kServingOrder) {
      if (member == but) continue;
      const Rect box = ScreenBox(member);
      EXPECT_TRUE(WhollyInView(member) || OutOfView(*this, member))
          << when << ": " << member << " spans " << box.x << " to " << box.max().x;
    }
  }

  // The finished ice cream is what was tapped: that cone, tinted as that ice cream and that syrup, with that
  // decoration on top, in the customer's hand.
  void ExpectLooksLike(const std::vector<std::string>& tapped) {
    const Ref<SceneObject> cone = Scene12::instance()->currentOrder.currentRojok;
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->name(), tapped[0]);
    const Ref<Scene12_Ingredient> kind = cone->Get<Scene12_Ingredient>();
    IngredientType ice_cream{}, syrup{};
    for (int type = 0; type < 16; ++type) {
      if (EnumName(IngredientType(type)) == tapped[1]) ice_cream = IngredientType(type);
      if (EnumName(IngredientType(type)) == tapped[2]) syrup = IngredientType(type);
    }
    EXPECT_EQ(kind->spriteCurRojok->color(), *IceCreamColor(ice_cream));
    EXPECT_EQ(kind->spriteCurSyrup->color(), *SyrupColor(syrup));
    EXPECT_GT(kind->spriteCurRojok->object().local_scale().x, 0.5f) << "the scoop shows";
    EXPECT_GT(kind->spriteCurSyrup->object().local_scale().y, 0.5f) << "the syrup shows";
    EXPECT_TRUE(cone->FindBelow(tapped[3])) << "the decoration sits on the cone";
    EXPECT_FALSE(cone->Get<BoxCollider>()->enabled()) << "a held ice cream is not served again";
    const Ref<Entity> held = cone->Get<Entity>();
    const std::vector<Ref<EntityPlayer>> wearers = FindComponents<EntityPlayer>();
    const auto holder = std::ranges::find_if(
        wearers, [&](const Ref<EntityPlayer>& clothes) { return clothes->paramHand.currentEntityPart == held; });
    ASSERT_TRUE(holder != wearers.end()) << "the customer holds it in the hand slot of the clothes";
    // The paw is drawn over the cone that it holds.
    const Ref<SpriteView> paw = (*holder)->paramHand.DefaultDress->Get<SpriteView>();
    for (const Ref<SpriteView>& part : cone->GetAllBelow<SpriteView>()) {
      EXPECT_EQ(part->layer(), paw->layer()) << part->object().path();
      EXPECT_LT(part->order(), paw->order()) << part->object().path();
    }
  }

  // As long as the customer cheers before turning to go, and more than the shot's wait.
  static constexpr int kCheerFrames = 60;
  // Of the family, how many have had their ice cream.
  size_t served_ = 0;
};
INSTANTIATE_TEST_SUITE_P(, IceCreamTest, testing::ValuesIn(kWaysToPlay));

TEST_P(IceCreamTest, EachCustomerGetsWhatWasTappedAndTheGameEndsOnTheMap) {
  StartAt("Scene12", GetParam());
  RunSeconds(2);
  Look("stall");
  // Whoever waits for the counter is wholly in view or wholly out of it: the edge of the screen cuts nobody.
  ExpectNobodyCut("the opening");
  // Nor does it cut the kiosk or a prop, but for the palms, which reach over the top.
  for (const std::string_view part : {"counter", "awning", "awning-top"}) EXPECT_TRUE(WhollyInView(part)) << part;
  ExpectPropsWholeOrOut("the opening", {"palm-a-trunk", "palm-a-crown", "palm-b-crown", "palm-c-crown"});

  // The boy's order is told as one sentence.
  WaitForLine("zb-101");
  WaitForSilence();
  const OrderParams& order = Scene12::instance()->currentOrder;
  const std::vector<std::string> sentence{"zb-86", order.iceCream.phrase, "zb-91",  order.rojok.phrase,
                                          "zb-96", order.syrup.phrase,    "zb-101", order.finery.phrase};
  EXPECT_THAT(lines(), testing::IsSupersetOf(sentence));
  const std::vector<std::string> heard_lines = lines();
  EXPECT_FALSE(std::ranges::search(heard_lines, sentence).empty()) << "the order is told in one go";
  Look("cloud-order");

  // Two customers get what they want, and two what the child chose instead.
  const std::string wanted_cone(EnumName(order.rojok.ingredientType));
  EXPECT_EQ(ServeOne(Same)[0], wanted_cone);
  ServeOne(Other);
  ServeOne(Same);
  ServeOne(Other);

  // The family lines up wholly in view on every screen, and the confetti then flies behind them, clear of the faces.
  WaitForLine("zb-113", 30);
  for (const std::string_view member : {"Brulo_papa", "Brulo_mama", "Zuna", "Marvik"}) {
    EXPECT_TRUE(WhollyInView(member)) << member;
  }
  Look("line-up");
  WaitFor("the confetti", [this] { return Sees("EffectsFireworks"); });
  RunSeconds(0.5f);
  Look("confetti");
  std::set<std::string> covered;
  for (const Ref<Particles>& confetti : FindObject("EffectsFireworks")->GetAllBelow<Particles>()) {
    for (const Ref<SpriteView>& part : FindObject("Zuna")->GetAllBelow<SpriteView>()) {
      if (!confetti->IsBehind(*part)) covered.insert(part->object().path());
    }
  }
  EXPECT_THAT(covered, testing::IsEmpty());

  PlayIceCream(*this);
  EXPECT_EQ(Saved()["GameFullyCompleted"].AsInteger(-1), 1) << "the end of the game is kept at once";
  for (const std::string_view member : {"zUna", "marvik", "mama", "pApa"}) {
    EXPECT_FALSE(Saved().Has(fmt::format("{}Hand", member))) << member << " keeps no ice cream as clothing";
  }
  EXPECT_EQ(Preferences::GetInt("Scene12_passed"), 1);
  EXPECT_EQ(Preferences::GetInt("Scene11"), 1);
  WaitFor("the family's photo", [this] { return Sees("SplashPhoto"); }, 30);
  Look("final-photo");
  WaitForScene("ButtonMenu", 30);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"zb-113"}));
  EXPECT_THAT(lines(), testing::Contains(testing::AnyOf("zb-110", "zb-111", "zb-112")));
}

TEST_P(IceCreamTest, EverythingOnTheCounterFitsAFingerWhenTheCameraIsClose) {
  StartAt("Scene12", GetParam());
  WaitFor("the close camera", CloseCamera());
  const float least = 115.f * static_cast<float>(GetParam().height) / 720;
  for (const auto& part : kParts) {
    for (const std::string_view item : part) {
      const Ref<SceneObject> object = FindObject(item);
      ASSERT_TRUE(object) << item;
      const Rect box = object->Get<BoxCollider>()->WorldBounds();
      const Vec2 low = Camera::main()->WorldToScreen(Vec2(box.x, box.y));
      const Vec2 high = Camera::main()->WorldToScreen(Vec2(box.x + box.width, box.y + box.height));
      const Vec2 size = glm::abs(high - low);
      EXPECT_GE(std::min(size.x, size.y), least) << item;
      const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
      EXPECT_TRUE(std::min(low.x, high.x) >= 0 && std::max(low.x, high.x) <= width && std::min(low.y, high.y) >= 0 &&
                  std::max(low.y, high.y) <= height)
          << item << " is in view";
    }
  }
}

// While the camera still shows the whole stall, its items are too small to touch, so nothing there is a target yet.
TEST_P(IceCreamTest, NoTargetIsTooSmallForAFingerOnTheWayToTheCloseView) {
  StartAt("Scene12", GetParam());
  const float least = 90.f * static_cast<float>(GetParam().height) / 720;
  std::set<std::string> too_small;
  const std::function<bool()> close = CloseCamera();
  WaitFor("the close camera", [&] {
    for (const app::Target& target : app::TargetsInView()) {
      if (std::min(target.box.width, target.box.height) < least) too_small.insert(target.object->name());
    }
    return close();
  });
  EXPECT_THAT(too_small, testing::IsEmpty());
}

TEST_P(IceCreamTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene12", PlayIceCream, GetParam()); }

// The shop as it plays: the first order is told and can be cut short, and a hint follows a stage that waits.
using ShopPlayTest = Player;

TEST_F(ShopPlayTest, ATapCutsTheOrderShortAndLaterOrdersAreNotTold) {
  StartAt("Scene12");
  WaitForLine("zb-86");
  Tap(Vec2(640, 600));
  RunFrames(2);
  EXPECT_FALSE(Scene12::instance()->isFirstTalk);
  RunSeconds(3);
  EXPECT_EQ(TimesHeard("zb-91"), 0);
  EXPECT_EQ(Camera::main()->size(), 3.5f);
}

// The wish comes with the puff and grows with it: the cloud never shows empty while it opens.
TEST_F(ShopPlayTest, TheCloudNeverOpensEmpty) {
  constexpr int kOpeningFrames = 60;
  StartAt("Scene12");
  WaitFor("the cloud", [this] { return Sees("cloud1_ctrlr_"); });
  const Ref<SpriteView> puff = Require<SpriteView>("Puff");
  int empty = 0, shown = 0;
  for (int frame = 0; frame < kOpeningFrames; ++frame, RunFrames()) {
    if (puff->color().a <= 0) continue;
    ++shown;
    if (Wanted(*this).empty()) ++empty;
  }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(empty, 0) << "frames of a puff without its picture";
}

TEST_F(ShopPlayTest, AFingerPointsAtTheWantedItemWhenAStageWaitsAndGoesAtTheTap) {
  StartAt("Scene12");
  WaitFor("the cone stage", [] { return Scene12::instance() && Scene12::instance()->gameEasy; });
  const std::string wanted(EnumName(Scene12::instance()->currentOrder.rojok.ingredientType));
  RunSeconds(4.5f);
  EXPECT_FALSE(SeesHint()) << "not yet";
  RunSeconds(1);
  EXPECT_TRUE(SeesHint());
  Shot("hint");
  Tap(wanted);
  RunFrames(2);
  EXPECT_FALSE(SeesHint());
  // The decoration stage never shows one.
  const auto decorating = [] {
    return Scene12::instance()->gameEasy &&
           Scene12::instance()->currentOrder.currentIngredientBaseType == IngredientBaseType::finery;
  };
  for (int frame = 0; !decorating(); ++frame) {
    ASSERT_LT(frame, 60 * 60) << "the decoration stage never came";
    Serve(*this, Same);
    RunFrames();
  }
  RunSeconds(6);
  EXPECT_FALSE(SeesHint());
}

}  // namespace
