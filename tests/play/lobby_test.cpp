#include "engine/animation/skeleton.h"
#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "game/shell/player_controller.h"
#include "game/shell/sound_effects_controller.h"
#include "game/shell/sound_track.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kPages = 2, kPieces = 6;
const std::vector<std::string> kPraise{"zb-13", "zb-14", "zb-15", "zb-21", "zb-41", "zb-42", "zb-43"};
const std::vector<std::string> kConsolation{"zb-16", "zb-17", "zb-18"};

std::string Piece(int page, int number) { return fmt::format("Part{}_{}", page, number); }
std::string Place(int page, int number) { return fmt::format("Place{}_{}", page, number); }

// Brings a piece of the open page that is not yet in its place.
bool PlaceAPiece(Player& player) {
  for (int page = 1; page <= kPages; ++page) {
    for (int number = 1; number <= kPieces; ++number) {
      if (player.IsTarget(Piece(page, number)) && player.IsTarget(Place(page, number))) {
        player.Bring(Piece(page, number), Place(page, number));
        return true;
      }
    }
  }
  return false;
}

// The lift, which ends the level: the button that the cloud shows.
bool PressTheWantedFloor(Player& player) {
  if (!player.Sees("WantedFloor")) return false;
  const std::string button = "Button" + player.TextOf("WantedFloor");
  if (!player.IsTarget(button)) return false;
  player.Tap(button);
  return true;
}

// `wanted` comes in `said` in this order, with anything between.
bool InOrder(const std::vector<std::string>& said, const std::vector<std::string>& wanted) {
  auto next = wanted.begin();
  for (const std::string& line : said) {
    if (next != wanted.end() && line == *next) ++next;
  }
  return next == wanted.end();
}

// The clip that the voice channel plays now, or nothing.
std::string Speaking() {
  const Ref<SoundTrack> track = SoundEffectsController::soundTrackNOW();
  return track && !track->ended() ? track->clip()->name() : "";
}

}  // namespace

void PlayLobby(Player& player) {
  player.PlayToMap("Scene3", [&] { PlaceAPiece(player) || PressTheWantedFloor(player); });
}

namespace {

using LobbyTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, LobbyTest, testing::ValuesIn(kWaysToPlay));

TEST_P(LobbyTest, TheBookIsPlayedToThePhotoWithACheerForEachPage) {
  StartAt("Scene3", GetParam());
  WaitForScene("Scene4", 40);
  EXPECT_THAT(lines(), Contains("zb-9"));
  WaitForLine("zb-11");
  WaitForSilence();

  if (control() == Control::Drags) {
    // Over another piece's place: consoled, and the piece goes home.
    const Vec2 home = Where(Piece(1, 1));
    Drag(Piece(1, 1), Place(1, 2));
    RunSeconds(1.5f);
    EXPECT_THAT(lines(), Contains(AnyOfArray(kConsolation)));
    EXPECT_LT(Distance(Where(Piece(1, 1)), home), 5);
  } else {
    // A tapped piece always finds its place.
    Tap(Piece(1, 1));
    RunSeconds(1.5f);
    EXPECT_FALSE(IsTarget(Piece(1, 1)));
    EXPECT_THAT(lines(), Not(Contains(AnyOfArray(kConsolation))));
    EXPECT_GT(TimesHeard("Zvyk zaleta"), 0);
  }

  PlayLobby(*this);
  const std::vector<std::string> said = lines();
  EXPECT_TRUE(InOrder(said, {"zb-9", "zb-10", "zb-19", "zb-20", "f-1", "zb-19", "zb-22", "m-8"}))
      << testing::PrintToString(said);
  EXPECT_THAT(said, Contains(AnyOfArray(kPraise)));
  EXPECT_TRUE(HasPassed("Scene3"));
  EXPECT_EQ(Preferences::GetInt("Scene5"), 1);
}

// A child who does nothing is first told again what to do, with no hand, and then shown a piece: a hand that taps it
// for the younger child, and one that swipes up for the older.
TEST_P(LobbyTest, AnIdleChildHearsWhatToDoAndThenSeesAHandForItsControl) {
  StartAt("Scene4", GetParam());
  WaitForLine("zb-11");
  WaitForLine("zb-12", 10);
  EXPECT_FALSE(SeesHint());
  WaitFor("the hand", [this] { return SeesHint(); }, 4);

  // Where the tip of the hand goes while it presses.
  const auto tip = [] {
    for (const Ref<Skeleton>& rig : FindComponents<Skeleton>()) {
      const Ref<SceneObject> found = rig->object().FindBelow("Tip");
      if (found && found->active_in_scene()) return found;
    }
    return Ref<SceneObject>{};
  }();
  ASSERT_TRUE(tip);
  const auto pressing = [&] { return tip && tip->FindBelow("Ripple")->active_in_scene(); };
  ASSERT_TRUE(RunUntil(pressing, 3));
  const Vec2 pressed_at = tip->xy();
  float farthest = 0;
  while (pressing()) {
    farthest = std::max(farthest, Distance(tip->xy(), pressed_at));
    RunFrames();
  }
  if (control() == Control::Taps) {
    EXPECT_LT(farthest, 0.01f) << "a tap";
  } else {
    EXPECT_GT(tip->xy().y, pressed_at.y) << "a swipe up";
    EXPECT_GT(farthest, 0.5f);
  }
}

// With the book open, each child's head shows whole in a bottom corner with its face off the book, the things on the
// table show whole or not at all, and every piece is large enough for a finger.
TEST_P(LobbyTest, TheOpenBookShowsTheChildrenAndTheTableWholeAndPiecesForAFinger) {
  StartAt("Scene4", GetParam());
  WaitForLine("zb-10");
  const Rect book = ScreenBox("CoverLeft").Union(ScreenBox("CoverRight"));
  for (const char* child : {"Zuna", "Marvik"}) {
    EXPECT_TRUE(WhollyInView(fmt::format("{}/Head", child))) << child << "'s head is cut by the edge";
    EXPECT_FALSE(ScreenBox(fmt::format("{}/Face", child)).Overlaps(book)) << child << "'s face is on the book";
  }
  ExpectTargetsAtLeast(115, "the open book");
  ExpectPropsWholeOrOut("beside the open book");
}

TEST_P(LobbyTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene3", PlayLobby, GetParam()); }

// Where the family stops, at the desk and before the lift, nobody stands cut by the edge of the screen, and before the
// lift each face shows.
TEST_P(LobbyTest, TheFamilyStopsWhollyInView) {
  constexpr std::array<std::string_view, 4> family{"Brulo_mama", "Brulo_papa", "Zuna", "Marvik"};
  StartAt("Scene3", GetParam());
  const auto mother = Require<PlayerController>("Brulo_mama");
  WaitFor("the mother's walk", [&] { return mother->WalkCheck(); });
  WaitFor("the mother at the desk", [&] { return !mother->WalkCheck(); });
  EXPECT_TRUE(WhollyInView("Brulo_mama")) << "at the desk";

  WaitFor(
      "the family at the lift",
      [&] { return (scene() == "Scene4_End" && TimesHeard("zb-22") > 0) || (PlaceAPiece(*this) && false); }, 300);
  for (const std::string_view member : family) EXPECT_TRUE(WhollyInView(member)) << member << " at the lift";
  ExpectFacesShow(family, "at the lift");
}

// As the camera closes in on the children on the sofa, each head shows whole or not at all, and none is behind the
// menu button.
TEST_P(LobbyTest, NoHeadIsCutOrBehindTheMenuButtonByTheSofa) {
  constexpr float kCameraSettles = 2;
  StartAt("Scene3", GetParam());
  WaitForLine("zb-9");
  RunSeconds(kCameraSettles);
  const Rect screen = Rect::Between(Vec2(0), Screen::size());
  Rect button;
  for (const app::Target& target : app::TargetsInView()) {
    if (target.object->name() == "ButtonMenu") button = target.box;
  }
  ASSERT_FALSE(button.empty());
  for (const char* who : {"Brulo_mama", "Brulo_papa", "Zuna", "Marvik", "Cat_mama"}) {
    const Rect head = ScreenBox(fmt::format("{}/Head", who));
    const Rect seen = head.Intersection(screen);
    EXPECT_TRUE(seen.empty() || seen == head) << who << "'s head is cut by the edge";
    EXPECT_TRUE(head.Intersection(button).empty()) << who << "'s head is behind the menu button";
  }
}

using BookTest = Player;

// The praise for the last piece, the girl's cheer for the page, and the boy's two lines each play to their end, one
// after the other: none cuts another off, and none is lost.
TEST_F(BookTest, AFinishedPageIsCheeredAfterThePraiseAndBeforeTheBoy) {
  StartAt("Scene4", {.control = Control::Taps});
  // The pieces can be touched once the girl has said what to do.
  WaitForLine("zb-11");
  for (int number = 1; number < kPieces; ++number) {
    Tap(Piece(1, number));
    RunSeconds(0.3f);
  }
  WaitForSilence();
  Tap(Piece(1, kPieces));

  std::vector<std::string> voices;
  WaitFor("the page to turn", [&] {
    const std::string now = Speaking();
    if (!now.empty() && (voices.empty() || voices.back() != now)) voices.push_back(now);
    return IsTarget(Piece(2, 1));
  });
  ASSERT_EQ(voices.size(), 4u) << testing::PrintToString(voices);
  EXPECT_THAT(kPraise, Contains(voices[0]));
  EXPECT_EQ(voices[1], "zb-19");
  EXPECT_EQ(voices[2], "zb-20");
  EXPECT_EQ(voices[3], "f-1");
}

}  // namespace

namespace {

// The loose pieces of each page lie apart on its right side, where a finger can take each one alone.
TEST_F(BookTest, TheLoosePiecesLieApart) {
  StartAt("Scene4");
  for (int page = 1; page <= kPages; ++page) {
    WaitFor("the page's pieces", [&] {
      if (IsTarget(Piece(page, 1))) return true;
      PlaceAPiece(*this);
      return false;
    });
    for (int one = 1; one <= kPieces; ++one) {
      for (int other = one + 1; other <= kPieces; ++other) {
        EXPECT_FALSE(ScreenBox(Piece(page, one)).Overlaps(ScreenBox(Piece(page, other))))
            << Piece(page, one) << " and " << Piece(page, other);
      }
    }
  }
}

// A piece placed while the girl still says what to do cuts her short, and is praised once; she does not begin again.
TEST_F(BookTest, APiecePlacedDuringTheReminderIsPraisedOnce) {
  StartAt("Scene4", {.control = Control::Taps});
  WaitForLine("zb-11");
  RunSeconds(0.3f);
  Tap(Piece(1, 1));
  RunSeconds(5);
  const std::vector<std::string> said = lines();
  EXPECT_EQ(std::ranges::count_if(said, [](const std::string& line) { return std::ranges::count(kPraise, line) > 0; }),
            1)
      << testing::PrintToString(said);
  EXPECT_EQ(TimesHeard("zb-11"), 1);
}

}  // namespace
