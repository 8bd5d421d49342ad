/*
 * Plays the real match scene and checks the ball's flights, the holds on it, the skills, the rules
 * of passing and shooting, the score and the scenery. The tests reach into the running match
 * through the controller and either let time pass or call the steps of a rally directly, without
 * waiting for the ball to arrive. Flights, falls and holds all act on the one ball, so several
 * tests kill a flight before they start the next step. Players are found by their object names in
 * the scene data.
 */
#include <cmath>
#include <map>
#include <set>

#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/volleyball/game/skills.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"
#include "game/minigames/volleyball/menu/menu_controller.h"
#include "game/minigames/volleyball/menu/scenery.h"
#include "game/prelude.h"
#include "support/game_test.h"

namespace {

using namespace Assets::Scripts::Game;

// The shipped scene, stopped before its first serve unless the test lets it run.
class VolleyballMatchTest : public GameTest {
 protected:
  VolleyballMatchTest() {
    // The menu scene is added just when it cannot be loaded already, so that leaving the match has
    // somewhere to go.
    if (!Stage::CanLoad("MainMenu")) AddScene("MainMenu", "objects: []");
    StartGame("Scene11ValleyBall");
    RunFrames();
  }

  // This and ball() dereference without a check, so they may be used only while the match scene is
  // loaded.
  static VolleyballController& match() { return *VolleyballController::Instance(); }
  static Ball& ball() { return *match().interface().Ball; }
  static Ref<Player> player(std::string_view name) { return Require<Player>(name); }
  static Vec3 shadow() { return ball().shadow()->object().position(); }
};

// Buttons of the scene data may be bound to these; the scene itself binds none.
TEST_F(VolleyballMatchTest, TheMenusStoreCallsOpenThePublishersAppsAndAnotherAppWhereThereIsAStore) {
  const Ref<Assets::Scripts::Menu::MenuController> menu = FindComponent<Assets::Scripts::Menu::MenuController>();
  ASSERT_TRUE(menu);
  const auto press_all = [&] {
    menu->SiteButton_Click();
    menu->f_Rate();
    menu->RateButton_Click();
    menu->f_Exit();
  };
  // The first round, before the platform is Android, opens nothing. The second opens the
  // publisher's search, and the third opens it again and then the other app, whose id has been set
  // by then: three links in all.
  press_all();
  host().settings().platform = Platform::Android;
  press_all();
  menu->otherApp = "com.example.puzzles";
  press_all();
  EXPECT_THAT(host().opened_links(),
              testing::ElementsAre("market://search?q=pub:Brulo%20Games", "market://search?q=pub:Brulo%20Games",
                                   "market://details?id=com.example.puzzles"));
  EXPECT_EQ(scene(), "Scene11ValleyBall");
}

TEST_F(VolleyballMatchTest, AFlightLastsItsBandOfFactorTimesDistanceAndTheFactorStopsAboveZero) {
  struct Case {
    float t, seconds;
  };
  // By these rows 2.5 is multiplied by 0.8, 3.5 by 0.7, 4.5 by 0.6 and 8 by 0.5, while 1.5, 3, 5
  // and 12 pass unchanged. A larger argument can therefore give a shorter flight: 3 lasts 3
  // seconds, but 3.5 lasts 2.45.
  for (const Case& each :
       {Case{1.5f, 1.5f}, {2.5f, 2}, {3, 3}, {3.5f, 2.45f}, {4.5f, 2.7f}, {5, 5}, {8, 4}, {12, 12}}) {
    EXPECT_FLOAT_EQ(Ball::BandedTime(each.t), each.seconds) << each.t;
  }

  EXPECT_FLOAT_EQ(ball().time_factor(), Ball::kFirstTimeKof);
  ball().Flight(player("Zuna"), {});
  EXPECT_FLOAT_EQ(ball().time_factor(), Ball::kFirstTimeKof - Ball::kTimeKofStep);
  // Each flight takes one step off the factor, so a thousand of them without a frame between push
  // it down to its floor. At zero or below, a flight would have no duration left.
  for (int flight = 0; flight < 1000; ++flight) ball().Flight(player("Dolphin_son"), {});
  EXPECT_FLOAT_EQ(ball().time_factor(), Ball::kLeastTimeKof);
  EXPECT_TRUE(ball().flight().active());
}

// However far the factor has fallen, a child has two seconds to find whom to tap, and no shot drags on.
TEST_F(VolleyballMatchTest, EveryShotToTheFamilyStaysInTheAirForTwoToFiveSeconds) {
  const auto& scene = match().interface();
  for (const Ref<DolphinsFamilyMember>& dolphin : scene.Dolphins) {
    for (const Ref<ZunasFamilyMember>& member : scene.ZunasFamily) {
      const float apart = Distance(dolphin->TargetPos->position(), member->TargetPos->position());
      // The factor starts at the one value and sinks to the other, so these are the two ends of
      // its range.
      for (const float factor : {Ball::kLeastTimeKof, Ball::kFirstTimeKof}) {
        // The band is chosen from factor times distance, and the speed divides the result
        // afterwards. A change of speed thus alters the length of a flight but not its band.
        const float seconds = Ball::BandedTime(factor * apart) / ball().speed();
        EXPECT_GE(seconds, 2) << dolphin->name() << " to " << member->name() << " at " << factor;
        EXPECT_LE(seconds, 5) << dolphin->name() << " to " << member->name() << " at " << factor;
      }
    }
  }
}

TEST_F(VolleyballMatchTest, TheShadowStaysOnTheGroundAlsoWhenTheBallGoesStraightDown) {
  const Ref<Player> zuna = player("Zuna");
  // Straight above the target there is no sideways distance, and a shadow placed by the share of
  // that distance covered would divide by zero. Hence the checks for finite numbers.
  ball().set_Position(zuna->TargetPos->position() + Vec3(0, 4, 0));
  ball().Flight(zuna, {});
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames();
    ASSERT_TRUE(std::isfinite(shadow().x) && std::isfinite(shadow().y));
  }

  // The flight has to end first, or it would go on moving the ball during the fall.
  ball().flight().Kill();
  ball().set_Position({1, 2, 1});
  bool landed = false;
  ball().Fall({1, -3, 1}, [&landed] { landed = true; });
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_TRUE(std::isfinite(shadow().y));
    return landed;
  }));
  // The clock also holds the frame run by the fixture and the twenty of the loop above; three
  // frames of slack cover the rounding to whole frames.
  EXPECT_NEAR(Time::now(), Ball::kFallSeconds + 20 * kFrame + kFrame, 3 * kFrame);
  EXPECT_EQ(ball().Position(), Vec3(1, -3, 1));
  // The shadow shares the x and y of the landing point but lies at depth 0, although the ball
  // landed at 1.
  EXPECT_EQ(shadow(), Vec3(1, -3, 0));
}

TEST_F(VolleyballMatchTest, ATrackedShotDotsItsWayAheadAndTheDotsGoWhenItArrives) {
  const Ref<Player> zuna = player("Zuna");
  zuna->set_RedyGo(true);
  ball().set_Position(player("Dolphin_father")->TargetPos->position());
  ball().Flight(zuna, {Ball::Efects::Tracker});
  RunSeconds(Ball::kTrailSeconds + 0.1f);
  // Two dots fewer than the full number are accepted, since the ball is already under way while
  // the trail is being laid.
  EXPECT_GE(ball().tracker().shown(), Ball::TrackPoller::kDots - 2);
  // Six seconds leave room above the five that a shot to the family may last.
  ASSERT_TRUE(RunUntil([&] { return ball().tracker().shown() == 0; }, 6));

  ball().Flight(player("Dolphin_son"), {});
  RunSeconds(Ball::kTrailSeconds);
  EXPECT_EQ(ball().tracker().shown(), 0);
}

// The pause panel and the first-hit hint each hold the ball until they let go of it themselves.
TEST_F(VolleyballMatchTest, EachHoldKeepsTheBallUntilItIsLetGo) {
  ball().Flight(player("Dolphin_son"), {});
  ball().Hold(BallHold::Hint, true);
  // The pause is set and lifted while the hint still holds. If both shared one flag, lifting the
  // pause would set the ball free here.
  match().GameEnable(false);
  match().GameEnable(true);
  const Vec3 held = ball().Position();
  RunSeconds(1);
  EXPECT_EQ(ball().Position(), held);

  ball().Hold(BallHold::Hint, false);
  RunSeconds(0.2f);
  EXPECT_NE(ball().Position(), held);

  // A fall, and a flight begun while the ball is held, wait too.
  match().GameEnable(false);
  bool landed = false;
  ball().Fall({2, -3, 1}, [&landed] { landed = true; });
  RunSeconds(3);
  EXPECT_FALSE(landed);
  ball().Flight(player("Dolphin_mother"), {});
  const Vec3 waiting = ball().Position();
  RunSeconds(1);
  EXPECT_EQ(ball().Position(), waiting);
  match().GameEnable(true);
  RunSeconds(0.2f);
  EXPECT_NE(ball().Position(), waiting);
}

TEST_F(VolleyballMatchTest, APowerSkillReadiesTheFamilyUntilItIsSwitchedOffOrUsed) {
  const Ref<Ui::UiSkillButton> power = Require<Ui::UiSkillButton>("SkillPower");
  // The face is looked up below this button, so that one of the same name elsewhere cannot be
  // taken for it.
  const Ref<UiImage> face = RequireObject("SkillPower")->FindBelow("Face")->Get<UiImage>();
  RunSeconds(6 - 2 * kFrame);  // of the 12 that it takes
  EXPECT_NEAR(face->fill(), 0.5f, 0.02f);
  // Half charged, the button ignores the press.
  power->Enable();
  EXPECT_FALSE(power->active());

  // Together with the first wait this passes the 12 seconds, so the button is ready.
  RunSeconds(6.1f);
  power->Enable();
  for (const Ref<Player>& member : ZunasFamilyMember::members()) EXPECT_TRUE(member->RedyGo()) << member->name();
  // A second press takes the skill back without spending it: the members are no longer ready, yet
  // the button can be pressed again at once, with no new wait.
  power->Enable();
  for (const Ref<Player>& member : ZunasFamilyMember::members()) EXPECT_FALSE(member->RedyGo()) << member->name();
  EXPECT_TRUE(power->selectable());

  // A shot made with it on uses it up, and the button cools down again.
  power->Enable();
  ball().set_Position(player("Zuna")->TargetPos->position());
  // The shot, unlike the second press, spends the skill: the face starts again from 0 and the
  // player's effects are cleared.
  player("Zuna")->BallToEnemy(ball());
  EXPECT_FALSE(power->active());
  EXPECT_EQ(face->fill(), 0);
  EXPECT_TRUE(player("Zuna")->Efects.empty());
}

// Catch by catch, with every ball taken: the dolphins pass at most twice before one of them shoots, the family's
// tapped catch always goes over, and no shot goes to the player who took that side's previous shot.
TEST_F(VolleyballMatchTest, TheDolphinsPassAtMostTwiceAndNoShotGoesToTheLastReceiverAgain) {
  const std::vector<Ref<Player>> dolphins = DolphinsFamilyMember::members();
  ASSERT_GE(dolphins.size(), 2u);
  ASSERT_GE(ZunasFamilyMember::members().size(), 2u);
  std::map<int, int> runs;  // catches in a row on the dolphins' side, and how often
  std::set<std::string> family_receivers;
  Ref<Player> holder = dolphins.front();
  // Who receives and whether a dolphin passes is left to chance, so many rallies are needed to see
  // short runs, long runs and each receiver.
  for (int rally = 0; rally < 200; ++rally) {
    const Ref<Player> last_family = Player::last_target_family();
    int in_a_row = 0;
    do {
      // Set anew before each catch, so that no ball is missed and the rally depends on the passing
      // rules alone.
      DolphinsFamilyMember::Probability() = 1;
      holder->CatchBall(ball(), {});
      ++in_a_row;
      // The count holds the passes so far on this side and returns to 0 with a shot. The longest
      // run reads 1, 2, 0: two passes and then a shot from the third catch.
      ASSERT_LE(Player::Count(), 2);
      if (Player::Count() == 0) break;
      // A pass marks its receiver with IsHoax, which is how the next holder is found without
      // waiting for the ball.
      const auto passed_to = std::ranges::find_if(dolphins, [&](const Ref<Player>& each) { return each->IsHoax; });
      ASSERT_NE(passed_to, dolphins.end());
      ASSERT_NE(*passed_to, holder) << "a pass goes to another dolphin";
      holder = *passed_to;
    } while (true);
    ++runs[in_a_row];
    ASSERT_LE(in_a_row, 3);
    const Ref<Player> receiver = Player::last_target_family();
    ASSERT_TRUE(receiver && receiver->IsFamily());
    // In the first rally there may be no previous receiver; the comparison with null then holds by
    // itself.
    EXPECT_NE(receiver, last_family);
    family_receivers.insert(receiver->name());

    const Ref<Player> last_dolphin = Player::last_target_dolphins();
    // Selecting stands for the child's tap and has to come before the catch, which then sends the
    // ball over without a pass.
    receiver->Select();
    receiver->CatchBall(ball(), {});
    EXPECT_EQ(Player::Count(), 0) << "over at once";
    ASSERT_TRUE(Player::last_target_dolphins());
    EXPECT_NE(Player::last_target_dolphins(), last_dolphin);
    // The next rally goes on with the dolphin that the family aimed at, so the memory of last
    // receivers carries across rallies.
    holder = Player::last_target_dolphins();
  }
  EXPECT_GT(runs[1], 0);
  EXPECT_GT(runs[3], 0) << "the third catch is a forced shot";
  EXPECT_EQ(family_receivers.size(), ZunasFamilyMember::members().size());
}

TEST_F(VolleyballMatchTest, TheFirstServeComesFromTheSkyAndTheNextFromTheNet) {
  // Null means that nobody has missed a ball yet: the serve is made but no point is given, as the
  // 0 : 1 after the second call shows.
  match().InitBall(nullptr);
  EXPECT_EQ(ball().Position(), VolleyballController::kFirstServe);
  EXPECT_TRUE(ball().flight().active());
  ball().flight().Kill();
  match().InitBall(player("Zuna"));
  EXPECT_EQ(ball().Position(), VolleyballController::kServe);
  EXPECT_EQ(Require<WorldText>("ScoreText")->text(), "0 : 1");
}

// Once a visit: it shows at the first shot to the family and never after it, and again when the scene is opened anew.
TEST_F(VolleyballMatchTest, TheFirstHitHintShowsOnceEachVisit) {
  const auto shoot = [] {
    ball().set_Position(player("Dolphin_son")->TargetPos->position());
    player("Dolphin_son")->BallToEnemy(ball());
  };
  // The hint is inactive while hidden, so the search has to include inactive objects.
  const auto hint = [] { return RequireObject("Tutor", Among::All)->active(); };
  shoot();
  ASSERT_TRUE(hint());
  EXPECT_TRUE(ball().held());
  EXPECT_EQ(Preferences::GetInt("firstHit"), 1);
  // Tapping a family member closes the hint and lets go of its hold on the ball.
  player("Zuna")->Select();
  EXPECT_FALSE(hint());
  EXPECT_FALSE(ball().held());
  ball().flight().Kill();
  shoot();
  EXPECT_FALSE(hint());

  ASSERT_TRUE(Stage::Load("Scene11ValleyBall"));
  // Loading takes some frames, during which there may be no controller. Waiting for the flag as
  // well makes sure that the new visit's controller is the one found.
  ASSERT_TRUE(RunUntil([] { return VolleyballController::Instance() && VolleyballController::Instance()->isFirsHit; }));
  RunFrames();
  // The stored mark is back at 0 with the new visit, so the 1 left by the last one does not keep
  // the hint away.
  EXPECT_EQ(Preferences::GetInt("firstHit"), 0);
  shoot();
  EXPECT_TRUE(hint());
}

TEST_F(VolleyballMatchTest, APointLightsTheScorersBallAndTheBoard) {
  // The player handed over is the one whose side lost the ball: two dolphins and one Zuna make 2 :
  // 1 for the family. The lamps follow the score, 1 for lit and 0.4 for dim, so two family balls
  // and one dolphin ball are lit.
  match().InitBall(player("Dolphin_son"));
  match().InitBall(player("Zuna"));
  match().InitBall(player("Dolphin_mother"));
  EXPECT_EQ(Require<WorldText>("ScoreText")->text(), "2 : 1");
  const auto alpha = [](const std::string& name) { return Require<SpriteView>(name)->color().a; };
  EXPECT_EQ((std::array{alpha("BallBrulo (1)"), alpha("BallBrulo (2)"), alpha("BallBrulo (3)")}),
            (std::array{1.f, 1.f, 0.4f}));
  EXPECT_EQ((std::array{alpha("BallDolphin (1)"), alpha("BallDolphin (2)")}), (std::array{1.f, 0.4f}));
}

}  // namespace

namespace {

TEST_F(VolleyballMatchTest, TheCrabStopsAtEveryPointAndTheBoatTurnsAtEachEndOfItsWay) {
  const Ref<SceneObject> walker = RequireObject("CrabWalker"), boat = RequireObject("Boat");
  RunSeconds(1);
  // One frame is enough to tell walking from standing, so the crab is known to be on its way
  // before the point stops it.
  const Vec3 walking = walker->position();
  RunFrames();
  EXPECT_NE(walker->position(), walking);
  match().InitBall(player("Dolphin_son"));
  const Vec3 stopped = walker->position();
  RunSeconds(1);
  EXPECT_EQ(walker->position(), stopped);
  EXPECT_EQ(Require<Animator>("Crab")->state(), "gol");
  // After four rounds of cheering it walks on.
  ASSERT_TRUE(RunUntil([&] { return walker->position() != stopped; }, 4));

  const float start_angle = boat->local_angles().y;
  // The turn shows as a change of the angle about y. The wait is one second more than the longest
  // time a crossing may take, and the boat must then be at the end of its way, x = 13.
  ASSERT_TRUE(RunUntil([&] { return boat->local_angles().y != start_angle; }, C_Boat::kMostSeconds + 1));
  EXPECT_NEAR(boat->local_position().x, 13, 1e-4f);
  for (const char* wave : {"Wave1", "Wave2", "Wave3", "Wave4"}) EXPECT_TRUE(RequireObject(wave)->active()) << wave;
}

}  // namespace
