#include "game/scenes/scene7/dress_up.h"

#include <map>
#include <set>

#include "engine/graphics/sprite_view.h"
#include "engine/storage/preferences.h"
#include "framework/ui/pause_manager.h"
#include "game/scenes/scene7/hanger_carousel.h"
#include "game/toolkit/hints/finger.h"
#include "play/cloud_watch.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;

// No garment, button or member of the family is a smaller target than this at 1280x720.
constexpr float kLeastTarget = 90;

const std::vector<std::string> kPraise{"zb-41", "zb-42", "zb-43", "zb-44", "zb-45", "zb-46", "zb-47"};

// A family member at the dressing spot, and what its clothes are called.
struct Member {
  std::string object, clothes;
  std::vector<std::string> dresses, hats;
};
const std::array<Member, 4> kFamily{{
    {"Zuna", "Zuna", {"Flowers", "Sailor", "Hero", "Party", "Tropical"}, {"SunHat", "Cap", "Party", "Crown", "Bunny"}},
    {"Marvik",
     "Marvik",
     {"Tropical", "Sailor", "Hero", "Party", "Flowers"},
     {"Cap", "SunHat", "Party", "Crown", "TopHat"}},
    {"Brulo_mama",
     "Mama",
     {"Flowers", "Sailor", "Hero", "Party", "Tropical"},
     {"SunHat", "TopHat", "Party", "Crown", "Bunny"}},
    {"Brulo_papa",
     "Papa",
     {"Tropical", "Sailor", "Hero", "Party", "Flowers"},
     {"TopHat", "Cap", "SunHat", "Party", "Crown"}},
}};

std::string Garment(const Member& who, bool dress, const std::string& style) {
  return fmt::format("{}_{}_{}", dress ? "Body" : "Head", who.clothes, style);
}

// Whom the open cloud shows, and what it wears there.
const Member* InTheCloud(const Player& player) {
  for (const Member& who : kFamily) {
    if (player.Sees("Cloud" + who.object)) return &who;
  }
  return nullptr;
}
std::string Wished(const Player& player, const Member& who, bool dress) {
  for (const std::string& style : dress ? who.dresses : who.hats) {
    const std::string name = Garment(who, dress, style);
    if (player.Sees(fmt::format("Cloud{}/{}", who.object, name))) return name;
  }
  return {};
}
bool Wears(const Player& player, const Member& who, const std::string& garment) {
  return player.Sees(fmt::format("{}/{}", who.object, garment));
}
bool AnyInView(const Player& player, const Member& who, bool dress) {
  return std::ranges::any_of(dress ? who.dresses : who.hats,
                             [&](const std::string& style) { return player.IsTarget(Garment(who, dress, style)); });
}

// Puts a garment on the one at the spot: open its panel, then bring it over.
// With no garment named, it only opens the panel.
void PutOn(Player& player, const Member& who, const std::string& garment, bool dress) {
  if (!garment.empty() && player.IsTarget(garment) && player.IsTarget(who.object)) {
    player.Bring(garment, who.object);
    player.RunSeconds(0.3f);
  } else if (!AnyInView(player, who, dress) && player.IsTarget(dress ? "ButtonDress" : "ButtonHats")) {
    player.Tap(dress ? "ButtonDress" : "ButtonHats");
    player.RunSeconds(1.2f);
  }
}

// Dresses whoever the cloud shows in what it wishes for.
void DressAsWished(Player& player) {
  const Member* who = InTheCloud(player);
  if (!who) return;
  const std::string dress = Wished(player, *who, true), hat = Wished(player, *who, false);
  if (dress.empty() || hat.empty()) return;
  if (!Wears(player, *who, dress)) {
    PutOn(player, *who, dress, true);
  } else if (!Wears(player, *who, hat)) {
    PutOn(player, *who, hat, false);
  }
}

}  // namespace

void PlayDressUp(Player& player) {
  player.PlayToMap("Scene6", [&] { DressAsWished(player); });
}

namespace {

using DressUpTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, DressUpTest, testing::ValuesIn(kWaysToPlay));

TEST_P(DressUpTest, TheChildChangesItsMindAboutADressAndTheFamilyWearsTheClothesAgainAfterARestart) {
  StartAt("Scene6", GetParam());
  WaitForScene("Scene7");
  WaitFor("the girl's wish", [this] { return InTheCloud(*this) && !Wished(*this, kFamily[0], true).empty(); });
  const Member& girl = kFamily[0];
  const std::string wished = Wished(*this, girl, true);
  const std::string other = Garment(girl, true, girl.dresses[0]) == wished ? Garment(girl, true, girl.dresses[1])
                                                                           : Garment(girl, true, girl.dresses[0]);
  WaitFor("another dress", [&] {
    PutOn(*this, girl, other, true);
    return Wears(*this, girl, other);
  });
  WaitFor("the wished dress", [&] {
    PutOn(*this, girl, wished, true);
    return Wears(*this, girl, wished);
  });
  EXPECT_FALSE(Wears(*this, girl, other)) << "the first dress went back to its hanger";
  EXPECT_THAT(lines(), Contains(AnyOfArray(kPraise)));
  EXPECT_EQ(Preferences::GetString("zUnaBody"), wished);

  PlayDressUp(*this);
  EXPECT_THAT(lines(), IsSupersetOf({"zb-36", "zb-37", "zb-54"}));
  EXPECT_EQ(TimesHeard("zb-37"), 2);
  EXPECT_EQ(Preferences::GetInt("Scene8"), 1);
  std::vector<std::string> chosen;
  for (const auto& [type, member] :
       {std::pair{"zUna", &kFamily[0]}, {"marvik", &kFamily[1]}, {"mama", &kFamily[2]}, {"pApa", &kFamily[3]}}) {
    for (const char* part : {"Body", "Head"}) {
      chosen.push_back(Preferences::GetString(fmt::format("{}{}", type, part)));
      EXPECT_THAT(chosen.back(), testing::StartsWith(fmt::format("{}_{}_", part, member->clothes)));
    }
  }

  // A later level, after the app has been closed, dresses the family in the same clothes.
  AddScene(
      "Later",
      "objects: [{template: cast/zuna}, {template: cast/marvik}, {template: cast/mother}, {template: cast/father}]");
  RestartGame("Later");
  RunFrames();
  for (const Member& who : kFamily) {
    EntityPlayer::WearSaved(Require<PlayerController>(who.object), {.hands = false, .legs = false});
  }
  RunFrames(2);
  for (size_t i = 0; i < kFamily.size(); ++i) {
    EXPECT_TRUE(Wears(*this, kFamily[i], chosen[2 * i])) << kFamily[i].object;
    EXPECT_TRUE(Wears(*this, kFamily[i], chosen[2 * i + 1])) << kFamily[i].object;
  }
}

// Whoever is dressed already keeps the clothes, and only the one at the spot takes a garment. On every screen those
// who wait for their turn, and all four at the end, stand wholly in view, and so does the hat stand.
TEST_P(DressUpTest, EachOfTheFamilyEndsInOneDressAndOneHatOfItsOwn) {
  StartAt("Scene6", GetParam());
  RunSeconds(6);
  Shot(fmt::format("dress-up-room-{}", GetParam().width));
  // The one at the dressing spot, where the garments go, is a drop target that touches nobody else's.
  const auto expect_the_spot_apart = [&](std::string_view moment) {
    const Member* who = InTheCloud(*this);
    if (!who) return;
    const std::vector<app::Target> targets = app::TargetsInView();
    const auto box_of = [&](const std::string& name) {
      const auto found = std::ranges::find(targets, name, [](const app::Target& each) { return each.object->name(); });
      return found == targets.end() ? Rect{} : found->box;
    };
    const Rect spot = box_of(who->object);
    for (const Member& other : kFamily) {
      if (&other != who) EXPECT_FALSE(spot.Overlaps(box_of(other.object))) << moment << ": " << other.object;
    }
  };
  // One picture of each moment, when it first comes.
  std::set<std::string> shot;
  const auto once = [&](bool now, const std::string& moment) {
    if (now && shot.insert(moment).second) {
      Shot(fmt::format("dress-up-{}-{}", moment, GetParam().width));
      ExpectTargetsAtLeast(kLeastTarget, moment);
      expect_the_spot_apart(moment);
    }
  };
  int worn_at_the_end = -1;
  std::set<std::string> out_of_view;
  const auto all_in_view = [&](std::string_view moment) {
    for (const Member& who : kFamily) {
      if (!WhollyInView(who.object)) out_of_view.insert(fmt::format("{} {}", who.object, moment));
    }
  };
  PlayToMap("Scene6", [&] {
    if (const Member* who = InTheCloud(*this)) {
      if (who == &kFamily[0] && shot.empty()) {
        all_in_view("waiting");
        if (!WhollyInView("HatStand")) out_of_view.insert("the hat stand");
      }
      once(AnyInView(*this, *who, true), "dresses-" + who->clothes);
      once(AnyInView(*this, *who, false), "hats-" + who->clothes);
      once(Wears(*this, *who, Wished(*this, *who, true)) && Wears(*this, *who, Wished(*this, *who, false)),
           "dressed-" + who->clothes);
    }
    if (worn_at_the_end < 0 && TimesHeard("zb-54") > 0) {
      worn_at_the_end = 0;
      for (const Member& who : kFamily) {
        const Ref<SceneObject> body = RequireObject(who.object)->FindBelow("Entity_body");
        const Ref<SceneObject> head = RequireObject(who.object)->FindBelow("Entity_head");
        const auto own = [&](const Ref<SceneObject>& slot, const char* part) {
          const auto worn = slot->GetAllBelow<Entity>();
          return worn.size() == 1 && worn[0]->name().starts_with(fmt::format("{}_{}_", part, who.clothes));
        };
        worn_at_the_end += own(body, "Body") + own(head, "Head");
      }
      all_in_view("dressed");
      Shot(fmt::format("dress-up-dressed-{}", GetParam().width));
    }
    DressAsWished(*this);
  });
  EXPECT_EQ(worn_at_the_end, 8);
  EXPECT_THAT(out_of_view, testing::IsEmpty());
}

using DressingSpotTest = Player;

// The family comes into the room in single file, the children ahead, each far enough from the next that nobody
// walks through anybody on the way.
TEST_F(DressingSpotTest, TheFamilyWalksIntoTheRoomInSingleFile) {
  constexpr float kApart = 1.5f;  // about the width of a child's body
  StartAt("Scene6");
  const std::array<const char*, 4> file{"Brulo_papa", "Brulo_mama", "Marvik", "Zuna"};
  std::set<std::string> too_close;
  WaitFor("the dressing spot", [&] {
    if (scene() != "Scene6") return true;
    for (size_t i = 1; i < file.size(); ++i) {
      const float gap = RequireObject(file[i])->position().x - RequireObject(file[i - 1])->position().x;
      if (gap < kApart) too_close.insert(fmt::format("{} and {}", file[i - 1], file[i]));
    }
    return false;
  });
  EXPECT_THAT(too_close, testing::IsEmpty());
}

// Each of the four wishes comes with the cloud's puff and grows with it: the cloud never shows empty while it opens.
TEST_F(DressingSpotTest, TheCloudNeverOpensEmpty) {
  constexpr double kOpeningSeconds = 1;  // the child waits while the cloud opens
  StartAt("Scene6");
  WaitForScene("Scene7");
  // The one thought of is drawn inside the puff.
  CloudWatch cloud(*this, [this] {
    const Member* who = InTheCloud(*this);
    const Rect puff = ScreenBox("Puff");
    return who && puff.Contains(ScreenBox("Cloud" + who->object).center());
  });
  PlayToMap("Scene6", [&] {
    cloud.Look();
    if (cloud.UpFor(kOpeningSeconds)) DressAsWished(*this);
  });
  EXPECT_EQ(cloud.opened(), 4);
  EXPECT_EQ(cloud.empty(), 0) << "frames of a puff without its picture";
}

// A second dress that comes while the first still glides on sends the first home; the girl is never without a dress
// or in two, and the one sent home can be taken again.
TEST_F(DressingSpotTest, ADressReplacedWhileItGlidesGoesHome) {
  StartAt("Scene6", {.control = Control::Taps});
  WaitForScene("Scene7");
  const Member& girl = kFamily[0];
  const std::string first = Garment(girl, true, girl.dresses[2]), second = Garment(girl, true, girl.dresses[3]);
  WaitFor("the dresses", [&] {
    PutOn(*this, girl, "", true);
    return IsTarget(first) && IsTarget(second);
  });
  const Ref<SceneObject> hanger = RequireObject(first)->parent();
  Tap(first);
  RunFrames(4);
  Tap(second);
  RunSeconds(3);
  const Ref<SceneObject> body = RequireObject("Zuna")->FindBelow("Entity_body");
  ASSERT_EQ(body->GetAllBelow<Entity>().size(), 1u);
  EXPECT_EQ(body->GetAllBelow<Entity>()[0]->name(), second);
  EXPECT_EQ(RequireObject(first)->parent(), hanger);
  // The placing closed the panel.
  PutOn(*this, girl, "", true);
  EXPECT_TRUE(IsTarget(first));
  EXPECT_EQ(RequireObject("Zuna")->FindBelow("a_0006")->Get<SpriteView>()->color().a, 0);

  // The first one, tapped again, replaces the second in its turn.
  Tap(first);
  RunSeconds(3);
  ASSERT_EQ(body->GetAllBelow<Entity>().size(), 1u);
  EXPECT_EQ(body->GetAllBelow<Entity>()[0]->name(), first);
  EXPECT_EQ(Preferences::GetString("zUnaBody"), first);
}

// In drag control a garment let go over somebody who waits is turned down gently and flies home.
TEST_F(DressingSpotTest, OnlyTheOneAtTheDressingSpotTakesAGarment) {
  StartAt("Scene6");
  WaitForScene("Scene7");
  const Member& girl = kFamily[0];
  const std::string dress = Garment(girl, true, girl.dresses[0]);
  WaitFor("a dress", [&] {
    PutOn(*this, girl, "", true);
    return IsTarget(dress) && IsTarget("Marvik");
  });
  WaitForSilence();
  Drag(dress, "Marvik");
  RunSeconds(3);
  EXPECT_THAT(lines(), Contains(AnyOfArray(Scene7::kWrongLines)));
  EXPECT_TRUE(RequireObject("Marvik")->FindBelow("Entity_body")->GetAllBelow<Entity>().empty());
  EXPECT_TRUE(IsTarget(dress)) << "back on its hanger";
}

// While somebody is being dressed and nobody touches the screen, the hangers creep along by themselves: leftwards at
// first, and after a swipe the way it went. While the game is paused they stand still and a touch is not heard.
TEST_F(DressingSpotTest, TheHangersDriftTheWayOfTheLastSwipeAndStandStillWhilePaused) {
  StartAt("Scene6");
  WaitForScene("Scene7");
  WaitFor("the girl at the spot", [this] { return InTheCloud(*this) != nullptr; });
  // A hanger in the middle of the rail, which the wrap-around leaves where it is.
  const auto middle = [] {
    const Ref<ScrollBase> rail = Require<ScrollBase>("DressPanelCarousel");
    std::vector<Ref<SmoothScroll>> hangers = rail->list_items;
    std::ranges::sort(hangers, {}, [](const Ref<SmoothScroll>& each) { return each->object().local_position().x; });
    return Ref<SceneObject>(&hangers[hangers.size() / 2]->object());
  };
  const auto step = [this](const Ref<SceneObject>& hanger) {
    const float before = hanger->local_position().x;
    RunFrames();
    return hanger->local_position().x - before;
  };
  EXPECT_NEAR(step(middle()), -ScrollBase::kDriftStep, 1e-4f);

  // Across the empty floor, left to right.
  Drag({700, 120}, {1000, 120}, 0.3f);
  RunSeconds(2);
  EXPECT_NEAR(step(middle()), ScrollBase::kDriftStep, 1e-4f);

  Zuv::PauseManager::SetPause(true);
  const int heard_before = TimesHeard("вешалки");
  const Ref<SceneObject> still = middle();
  const float at = still->local_position().x;
  Drag({1000, 120}, {700, 120}, 0.3f);
  RunFrames(10);
  EXPECT_EQ(still->local_position().x, at);
  EXPECT_EQ(TimesHeard("вешалки"), heard_before);
  Zuv::PauseManager::SetPause(false);
  RunSeconds(1);
  EXPECT_NEAR(step(middle()), ScrollBase::kDriftStep, 1e-4f) << "the touch while paused changed nothing";
}

// The hand in the open panel shows the wished dress wherever the drifting rail has taken it: on each pass its tip,
// taken over the press (a swipe crosses the dress), is on the dress's middle.
TEST_P(DressUpTest, ThePanelHintStaysOnTheWishedDressAsTheRailDrifts) {
  constexpr size_t kPresses = 6;
  StartAt("Scene6", GetParam());
  WaitForScene("Scene7");
  const Member& girl = kFamily[0];
  WaitFor("the girl's wish", [this] { return InTheCloud(*this) && !Wished(*this, girl, true).empty(); });
  const std::string dress = "DressPanelCarousel/" + Wished(*this, girl, true);
  TapWhenReady("ButtonDress");
  struct Press {
    int frames = 0;
    float off = 0, width = 0;
  };
  std::vector<Press> presses;
  while (presses.size() < kPresses) {
    WaitFor("a press of the hand", [this] { return HintPresses(); });
    Press press;
    Vec2 offsets{};
    for (; HintPresses(); RunFrames(), ++press.frames) {
      const Rect box = ScreenBox(dress);
      offsets += app::ScreenPositionOf(*HintTip()) - box.center();
      press.width = box.width;
    }
    press.off = glm::length(offsets / static_cast<float>(press.frames));
    presses.push_back(press);
  }
  // The hand goes as the dress slips out of sight, and waits for it: a press cut short is no whole pass.
  const int whole = std::ranges::max(presses, {}, &Press::frames).frames;
  size_t measured = 0;
  for (size_t i = 0; i < presses.size(); ++i) {
    if (presses[i].frames < whole - 1) continue;
    ++measured;
    EXPECT_LT(presses[i].off, presses[i].width / 8) << "pass " << i + 1 << " is " << presses[i].off << " px off";
  }
  EXPECT_GE(measured, kPresses / 2);
}

// The things in both rooms show whole on every screen, or lie beyond its edge; the lamps' glow fades out softly.
TEST_P(DressUpTest, NothingInTheRoomIsCutByTheEdge) {
  StartAt("Scene6", GetParam());
  WaitForLine("zb-35");
  Shot(fmt::format("hotel-room-{}x{}", GetParam().width, GetParam().height));
  ExpectPropsWholeOrOut("the hotel room", {"lamp-glow"});
  WaitForScene("Scene7");
  WaitFor("the girl's wish", [this] { return InTheCloud(*this) != nullptr; });
  ExpectPropsWholeOrOut("the room", {"lamp-glow"});
}

// What of the room stands behind an open panel and reaches over its top edge, by the edge's height at each point
// along it. A thing that the panel could hide, no wider and no taller than it, is either hidden or clear of it: the
// window and the curtains are larger, and seen round it.
std::set<std::string> PeekingOver(const SceneObject& panel) {
  constexpr float kStep = 0.05f, kEdge = 0.02f;
  std::vector<Rect> parts;
  Rect whole;
  for (const Ref<SpriteView>& part : panel.GetAllBelow<SpriteView>()) {
    if (!part->sprite().name().starts_with("panel-")) continue;
    parts.push_back(part->WorldBounds());
    whole = whole.empty() ? parts.back() : whole.Union(parts.back());
  }
  std::set<std::string> peeking;
  for (const Ref<SpriteView>& sprite : FindComponents<SpriteView>()) {
    const std::string& layer = sprite->layer().name();
    if ((layer != "Backdrop" && layer != "Background") || sprite->sprite().name() == "lamp-glow") continue;
    const Rect box = sprite->WorldBounds();
    if (box.x < whole.x || box.max().x > whole.max().x || box.height > whole.height) continue;
    for (float x = box.x; x <= box.max().x; x += kStep) {
      float top = -std::numeric_limits<float>::infinity();
      for (const Rect& part : parts) {
        if (x >= part.x && x <= part.max().x) top = std::max(top, part.max().y);
      }
      if (box.y < top - kEdge && box.max().y > top + kEdge) peeking.insert(sprite->sprite().name());
    }
  }
  return peeking;
}

// Each panel, once up, is wholly in view, leaves both buttons clear and has nothing of the room peeking over it, on
// every screen.
TEST_P(DressUpTest, AnOpenPanelIsWhollyInViewAndLeavesBothButtonsClear) {
  StartAt("Scene6", GetParam());
  WaitForScene("Scene7");
  WaitFor("the girl's wish", [this] { return InTheCloud(*this) && !Wished(*this, kFamily[0], true).empty(); });
  const auto box_of = [](std::string_view name) {
    const std::vector<app::Target> targets = app::TargetsInView();
    const auto found = std::ranges::find(targets, name, [](const app::Target& each) { return each.object->name(); });
    return found == targets.end() ? Rect{} : found->box;
  };
  for (const auto& [button, panel] : {std::pair{"ButtonHats", "HatsPanel"}, std::pair{"ButtonDress", "DressPanel"}}) {
    TapWhenReady(button);
    RunSeconds(1.2f);
    const Rect open = ScreenBox(panel);
    ASSERT_FALSE(open.empty()) << panel;
    EXPECT_TRUE(WhollyInView(panel)) << panel << " from " << open.x << " to " << open.max().x;
    EXPECT_THAT(PeekingOver(*RequireObject(panel)), testing::IsEmpty()) << panel;
    for (const char* each : {"ButtonHats", "ButtonDress"}) {
      const Rect clear = box_of(each);
      ASSERT_FALSE(clear.empty()) << each;
      EXPECT_FALSE(open.Overlaps(clear)) << panel << " reaches " << each << ": " << open.max().y << " " << clear.y;
    }
  }
}

// Every hint of the level, on the buttons and on the garments of an open panel, shows the hand's tip and nearly all
// of the hand inside the screen. The child here waits for each hint before doing what it shows.
TEST_P(DressUpTest, EachHintHandIsInView) {
  // A hint that has been away this long is over; the next one is another.
  constexpr double kWatchSeconds = 1.5, kGapSeconds = 1, kNoHintSeconds = 15;
  constexpr float kLeastInView = 0.85f;
  StartAt("Scene6", GetParam());
  const Vec2 screen = Screen::size();
  const Rect view{0, 0, screen.x, screen.y};
  std::map<int, float> out;  // the least part of each hint's hand in view, for those that leave it
  int hints = 0;
  double first_seen = -1, last_seen = -1, last_move = 0;
  const auto move = [&] {
    DressAsWished(*this);
    last_move = host().seconds_stepped();
  };
  PlayToMap("Scene6", [&] {
    const double now = host().seconds_stepped();
    const Ref<SceneObject> tip = HintTip();
    if (!tip) {
      if (now - last_move > kNoHintSeconds && now - last_seen > kNoHintSeconds) move();
      return;
    }
    if (now - last_seen > kGapSeconds) {
      ++hints;
      first_seen = now;
    }
    last_seen = now;
    Ref<SceneObject> finger = tip;
    while (finger->parent() && !finger->Get<Zuv_Tutorials::Finger>()) finger = finger->parent();
    Rect hand;
    for (const Ref<SpriteView>& part : finger->GetAllBelow<SpriteView>()) {
      if (part->color().a <= 0) continue;
      const Rect world = part->WorldBounds();
      const Ref<Camera> camera = Camera::main();
      const Rect seen = Rect::Between(camera->WorldToScreen(world.min()), camera->WorldToScreen(world.max()));
      hand = hand.empty() ? seen : hand.Union(seen);
    }
    const Rect inside = hand.Intersection(view);
    const float part_in_view = hand.empty() ? 0 : inside.width * inside.height / (hand.width * hand.height);
    if (!view.Contains(app::ScreenPositionOf(*tip)) || part_in_view < kLeastInView) {
      if (out.empty()) Shot(fmt::format("hint-out-{}", GetParam().width));
      const auto [worst, first] = out.try_emplace(hints, part_in_view);
      worst->second = std::min(worst->second, part_in_view);
    }
    if (now - first_seen < kWatchSeconds && now - first_seen + kFrame >= kWatchSeconds) {
      Shot(fmt::format("dress-up-hint-{}-{}", hints, GetParam().width));
    }
    if (now - first_seen > kWatchSeconds && now - last_move > kWatchSeconds) move();
  });
  EXPECT_GE(hints, 8);
  EXPECT_THAT(out, testing::IsEmpty());
}

TEST_P(DressUpTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene6", PlayDressUp, GetParam()); }

}  // namespace
