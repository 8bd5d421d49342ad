/*
 * Runs small puzzle scenes through the drag-and-drop engine in both controls, dragging and
 * tapping, and compares the events it raises with the expected ones. Open saves the control,
 * starts the scene, subscribes to the events and only then arms a game with a number of
 * placements. The handlers write each event as a word into a shared journal, which Heard hands
 * over and empties. Two scenes serve the tests: a table whose pieces match slots by number, and a
 * wardrobe whose garments replace one another by body part.
 */
#include "game/toolkit/drag/drag_game.h"

#include "engine/graphics/sprite_view.h"
#include "engine/input/input_feed.h"
#include "engine/storage/preferences.h"
#include "game/shell/static_params.h"
#include "game/toolkit/hints/finger.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using State = DragGame_Child_State;

// The saved controls that the game writes.
constexpr int kDrags = 0, kTaps = 1;

// A puzzle table: drives the engine in the saved control, for pieces or, by its field, for garments.
class PuzzleTable final : public DragGame {
 public:
  // Makes the flag settable from the scene text, as the wardrobe does with garments: true.
  static void Describe(Schema<PuzzleTable>& schema) { schema.Field("garments", &PuzzleTable::garments); }

  bool garments = false;

  // The control is read once, on the first frame, so the preference has to be saved before the
  // scene starts.
  void OnFirstFrame() override {
    DragGame::OnFirstFrame();
    ReadControl();
  }
  void OnFrame() override { garments ? Drive(&DragGame::HardUpdateScene7) : Drive(); }
};

// Three pieces below two slots: the star fits neither. Then a doll with two hats, a dress and boots.
constexpr std::string_view kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-960 -540 1920 1080">
  <rect id="floor" x="-960" y="-540" width="1920" height="1080" fill="#fff1d6"/>
  <circle id="slot-round" cx="-400" cy="-200" r="110" fill="#f3e2c4" stroke="#c9b08a" stroke-width="8"
    stroke-dasharray="22 14"/>
  <rect id="slot-square" x="290" y="-310" width="220" height="220" rx="26" fill="#f3e2c4" stroke="#c9b08a"
    stroke-width="8" stroke-dasharray="22 14"/>
  <circle id="round" cx="-400" cy="300" r="90" fill="#ff5d5d" stroke="#4a2c3a" stroke-width="6"/>
  <rect id="square" x="310" y="210" width="180" height="180" rx="22" fill="#3f7fd6" stroke="#4a2c3a"
    stroke-width="6"/>
  <polygon id="star" points="0,205 25,266 90,271 40,313 56,377 0,342 -56,377 -40,313 -90,271 -25,266"
    fill="#ffd23f" stroke="#4a2c3a" stroke-width="6" stroke-linejoin="round"/>
  <rect id="doll" x="-130" y="-400" width="260" height="380" rx="120" fill="#f3e2c4" stroke="#c9b08a"
    stroke-width="8" stroke-dasharray="22 14"/>
  <path id="hat-red" d="M-680,330 q80,-140 160,0 z" fill="#ff5d5d" stroke="#4a2c3a" stroke-width="6"/>
  <path id="hat-green" d="M-380,330 q80,-140 160,0 z" fill="#58c06a" stroke="#4a2c3a" stroke-width="6"/>
  <path id="dress" d="M250,220 h100 l50,160 h-200 z" fill="#8f6fe0" stroke="#4a2c3a" stroke-width="6"/>
  <rect id="boots" x="530" y="240" width="140" height="120" rx="30" fill="#8a4a3c" stroke="#4a2c3a"
    stroke-width="6"/>
</svg>)";

// A piece belongs to the slot with its own number: Round and SlotRound share 1, Square and
// SlotSquare share 2. Star has 3, which no slot has, so at most two placements are possible here.
constexpr std::string_view kTable = R"(
drawing: table.svg
objects:
  - {name: Camera, components: {Camera: {background: "#fff1d6"}}}
  - {name: Floor, sprite: floor, order: -10}
  - {name: SlotRound, sprite: slot-round, components: {BoxCollider: {}, DragGame_Parent: {number: 1}}}
  - {name: SlotSquare, sprite: slot-square, components: {BoxCollider: {}, DragGame_Parent: {number: 2}}}
  - name: Round
    sprite: round
    order: 3
    components:
      BoxCollider: {}
      DragGame_Child: {number: 1, isNeedChangeSize: true, size_Drag: 1.3, size_End: 0.8}
  - {name: Square, sprite: square, order: 3, components: {BoxCollider: {}, DragGame_Child: {number: 2}}}
  - {name: Star, sprite: star, order: 3, components: {BoxCollider: {}, DragGame_Child: {number: 3}}}
  - name: Table
    components: {PuzzleTable: {}}
)";

// The doll has no number; what counts is the garment's currentPart. The two hats leave it at its
// default and so compete for one place, while the dress is Body and the boots are Leg. The boots
// have no collider, as no test touches them.
constexpr std::string_view kWardrobe = R"(
drawing: table.svg
objects:
  - {name: Camera, components: {Camera: {background: "#fff1d6"}}}
  - {name: Doll, sprite: doll, components: {BoxCollider: {}, DragGame_Parent: {}}}
  - name: Shelf
    children:
      - name: HatRed
        sprite: hat-red
        order: 3
        components: {BoxCollider: {}, DragGame_Child: {isNeedChangeRotate: true}, Entity: {}}
      - {name: HatGreen, sprite: hat-green, order: 3, components: {BoxCollider: {}, DragGame_Child: {}, Entity: {}}}
      - name: Dress
        sprite: dress
        order: 3
        components: {BoxCollider: {}, DragGame_Child: {}, Entity: {currentPart: Body}}
      - name: Boots
        sprite: boots
        order: 3
        components: {DragGame_Child: {}, Entity: {currentPart: Leg}}
        children: [{name: Leg_r}, {name: Leg_l}]
  - name: Table
    components: {PuzzleTable: {garments: true}}
)";

class DragGameTest : public GameTest {
 protected:
  // The component type and the drawing must be known before a scene that names them is loaded, so
  // they are registered ahead of Open.
  DragGameTest() {
    catalog().Add<PuzzleTable>();
    WriteFile("table.svg", kDrawing);
  }

  // Starts the scene in the control saved as `control` ("controlIsHard": 1 taps) and arms a game of `parts`
  // placements.
  void Open(std::string_view scene, int control, int parts) {
    // Saved ahead of StartGame, because the table reads it on the first frame that runs below.
    Preferences::SetInt("controlIsHard", control);
    AddScene("Table", scene);
    StartGame("Table");
    RunFrames();
    // Subscribes before the game is armed, so that nothing the armed game raises is missed.
    Listen();
    table = Require<PuzzleTable>("Table");
    table->OverrideLevelParams(parts, false, "");
    table->StartGame();
  }

  // Each event as a word, with the piece and the target.
  void Listen() {
    // The handlers capture the shared pointer by value, so the journal lives as long as any
    // handler that writes to it, even if the fixture goes first.
    const auto note = [journal = journal](std::string word) { journal->push_back(std::move(word)); };
    const auto pair = [note](const char* word) {
      return [note, word](Ref<DragGame_Child> piece, Ref<DragGame_Parent> target) {
        note(fmt::format("{} {}>{}", word, piece->name(), target->name()));
      };
    };
    DragGame::OnDropCorrect += pair("correct");
    DragGame::OnDropWrong += pair("wrong");
    DragGame::OnDropWrongNoPar += [note] { note("nowhere"); };
    DragGame::OnReturnedBack += [note](Ref<DragGame_Child> piece) { note("home " + piece->name()); };
    DragGame::OnGameFinished += [note] { note("finished"); };
    // Hints carry the game time to a tenth of a second, so a test can check when they came and not
    // just their order.
    DragGame::OnHelperFirst += [note] { note(fmt::format("first {:.1f}", Time::now())); };
    DragGame::OnHelperSecond += [note] { note(fmt::format("second {:.1f}", Time::now())); };
    DragGame::OnTouchMoney += [note] { note("touch"); };
    DragGame::OnDropMoney += [note] { note("up"); };
  }

  // The hint stages only when asked, since they come at their own time.
  std::vector<std::string> Heard(bool hints = false) {
    // Taking the words also empties the journal, so each call returns what happened since the last
    // one. Hint words filtered out below are gone too; a later Heard(true) won't bring them back.
    std::vector<std::string> heard = std::exchange(*journal, {});
    if (!hints)
      std::erase_if(heard,
                    [](const std::string& word) { return word.starts_with("first ") || word.starts_with("second "); });
    return heard;
  }
  static Ref<DragGame_Child> Piece(std::string_view name) { return Require<DragGame_Child>(name); }
  static Vec2 HomeOf(std::string_view name) { return Piece(name)->defaultPosition; }
  static Vec2 At(std::string_view name) { return RequireObject(name)->xy(); }
  // Empty ground, above the pieces and between the slots.
  Vec2 Ground() const { return {640, 560}; }

  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  Ref<PuzzleTable> table;
};

// One piece goes through three drops in a row. The first two must send it home, or the next case
// could not pick it up again; the correct drop comes last because it keeps the piece.
TEST_F(DragGameTest, ADraggedPieceIsPlacedOnlyOnItsOwnTargetAndElseFliesHome) {
  Open(kTable, kDrags, 2);
  const Vec2 home = HomeOf("Round");
  struct Case {
    std::string to;
    std::vector<std::string> events;
    int partsLeft;
  };
  const Case cases[] = {
      {"ground", {"touch", "up", "home Round"}, 2},
      {"SlotSquare", {"touch", "up", "wrong Round>SlotSquare", "home Round"}, 2},
      {"SlotRound", {"touch", "up", "correct Round>SlotRound"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const Vec2 from = Where("Round");
    TouchDown(from);
    // Gives the piece time to grow to its size_Drag of 1.3 before the scale is checked.
    RunSeconds(2);
    EXPECT_EQ(Piece("Round")->currentState, State::drag);
    // A held piece is drawn 100 above its own order: 3 becomes 103, and goes back to 3 after the
    // drop.
    EXPECT_EQ(Require<SpriteView>("Round")->order(), 103);
    EXPECT_NEAR(RequireObject("Round")->local_scale().x, 1.3f, 0.05f);
    Shot("drag-fixture-held");
    // "ground" is no object in the scene but stands for the empty spot.
    const Vec2 to = c.to == "ground" ? Ground() : Where(c.to);
    for (float step = 0.1f; step <= 1; step += 0.1f) TouchMove(Lerp(from, to, step));
    TouchUp();
    RunSeconds(2);
    EXPECT_EQ(Heard(), c.events);
    EXPECT_EQ(table->partsLeft(), c.partsLeft);
    EXPECT_EQ(Require<SpriteView>("Round")->order(), 3);
  }
  EXPECT_NEAR(Distance(At("Round"), At("SlotRound")), 0, 0.01f);
  EXPECT_NE(At("Round"), home);
  // A placed piece keeps isDrag set, so that flag alone does not tell that a piece is in the hand.
  EXPECT_TRUE(Piece("Round")->placed && Piece("Round")->isDrag);
  EXPECT_NEAR(RequireObject("Round")->local_scale().x, 0.8f, 0.05f);
}

TEST_F(DragGameTest, APieceFlyingHomeCannotBeTakenUntilItIsThere) {
  Open(kTable, kDrags, 2);
  Drag(Where("Square"), Where("SlotRound"));
  EXPECT_TRUE(Piece("Square")->busyBack);
  // Pressing the flying piece picks nothing up: the journal gains an "up" for the release but no
  // second "touch", and the slot, though the right one, gets no drop.
  Drag(Where("Square"), Where("SlotSquare"));
  RunSeconds(2);
  EXPECT_THAT(Heard(), ElementsAre("touch", "up", "wrong Square>SlotRound", "up", "home Square"));
  EXPECT_NEAR(Distance(At("Square"), HomeOf("Square")), 0, 0.05f);

  Drag(Where("Square"), Where("SlotSquare"));
  EXPECT_THAT(Heard(), ElementsAre("touch", "up", "correct Square>SlotSquare"));
}

// The toolkit's own way home for a piece: busy on the way, its sprite at order 1 when there, and no event.
TEST_F(DragGameTest, TheToolkitSendsAPieceHomeQuietly) {
  Open(kTable, kTaps, 2);
  Tap(Where("Round"));
  RunSeconds(1);
  // Throws away the words of the tap, so that the final check sees only what the way home raises.
  Heard();
  table->Start(StaticParams::MoveBack(Piece("Round")));
  // Both flags are checked before another frame runs: the routine must mark the piece busy and
  // unplaced as soon as it is started.
  EXPECT_TRUE(Piece("Round")->busyBack);
  EXPECT_FALSE(Piece("Round")->placed);
  RunSeconds(2);
  EXPECT_NEAR(Distance(At("Round"), HomeOf("Round")), 0, 0.05f);
  EXPECT_EQ(RequireObject("Round")->position().z, 0);
  EXPECT_FALSE(Piece("Round")->busyBack);
  EXPECT_EQ(Require<SpriteView>("Round")->order(), 1);
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

// A touch that the system takes away, or that ends as the app goes to the background, is no drop, even over the
// piece's own target: the piece flies home and can be taken again.
TEST_F(DragGameTest, AHeldPieceWhoseTouchIsLostFliesHomeAndCanBeTakenAgain) {
  // Each entry takes the touch away in its own manner. The piece ends at home either way, so the
  // next entry can start from the same state.
  const std::pair<const char*, std::function<void(App&)>> losses[] = {
      {"cancelled", [](App&) { InputFeed::Cancel(0); }},
      {"background",
       [](App& app) {
         app.set_in_background(true);
         app.set_in_background(false);
       }},
  };
  Open(kTable, kDrags, 2);
  for (const auto& [loss, interrupt] : losses) {
    SCOPED_TRACE(loss);
    const Vec2 from = Where("Round"), target = Where("SlotRound");
    TouchDown(from);
    for (float step = 0.1f; step <= 1; step += 0.1f) TouchMove(Lerp(from, target, step));
    RunSeconds(1);
    interrupt(running_app());
    RunSeconds(2);
    // The engine still reports the release as "up", but raises neither "correct" nor "wrong",
    // although the finger was over the matching slot.
    EXPECT_THAT(Heard(), ElementsAre("touch", "up", "home Round"));
    EXPECT_NEAR(Distance(At("Round"), HomeOf("Round")), 0, 0.05f);
    EXPECT_EQ(table->partsLeft(), 2);
    EXPECT_FALSE(Piece("Round")->busyBack || Piece("Round")->placed);
    EXPECT_TRUE(IsTarget("Round"));
  }
  Drag(Where("Round"), Where("SlotRound"));
  EXPECT_THAT(Heard(), ElementsAre("touch", "up", "correct Round>SlotRound"));
}

TEST_F(DragGameTest, ATappedPieceGoesToItsTargetAndTheLastPlacementFinishesTheGame) {
  Open(kTable, kTaps, 2);
  Tap(Where("Star"));
  Tap(Ground());
  // The tap on Star gives "up" and then "nowhere", since no slot has its number; the tap on the
  // ground gives just the last "up". Tap control raises no "touch".
  EXPECT_THAT(Heard(), ElementsAre("up", "nowhere", "up"));
  EXPECT_EQ(At("Star"), HomeOf("Star"));

  Tap(Where("Round"));
  // The event comes with the tap, not with the arrival: the piece is still flying, drawn at 103
  // and no longer touchable.
  EXPECT_THAT(Heard(), ElementsAre("up", "correct Round>SlotRound"));
  EXPECT_FALSE(IsTarget("Round"));
  EXPECT_EQ(Require<SpriteView>("Round")->order(), 103);
  RunSeconds(1);
  EXPECT_NEAR(Distance(At("Round"), At("SlotRound")), 0, 0.01f);
  EXPECT_EQ(Require<SpriteView>("Round")->order(), 3);

  Tap(Where("Square"));
  // Two placements were armed, so the second one raises "finished" right behind its own event.
  EXPECT_THAT(Heard(), ElementsAre("up", "correct Square>SlotSquare", "finished"));
  EXPECT_FALSE(table->game());
  Tap(Where("Star"));
  RunSeconds(1);
  // Once the game is over, not even the "up" of a tap is reported.
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

// Only the younger child's saved 1 is tap control; a value that no version writes is dragging, as the book map
// takes it too.
class DragGameSavedControl : public DragGameTest, public testing::WithParamInterface<std::pair<int, bool>> {};
// The cases are named by index because a test name may not hold the minus sign of -1.
INSTANTIATE_TEST_SUITE_P(, DragGameSavedControl,
                         testing::Values(std::pair{kTaps, true}, std::pair{kDrags, false}, std::pair{7, false},
                                         std::pair{-1, false}),
                         [](const auto& info) { return fmt::format("Saved{}", info.index); });

TEST_P(DragGameSavedControl, ATapPlacesAPieceOnlyInTapControl) {
  const auto [saved, taps] = GetParam();
  Open(kTable, saved, 2);
  Tap(Where("Round"));
  RunSeconds(1);
  // In drag control a tap moves nothing, so both placements stay open.
  EXPECT_EQ(table->partsLeft(), taps ? 1 : 2);
  EXPECT_EQ(Piece("Round")->placed, taps);
}

// Drags, then taps.
class DragGameInEachControl : public DragGameTest, public testing::WithParamInterface<bool> {
 protected:
  bool taps() const { return GetParam(); }
  // Drags it to its target, or taps it.
  void Put(std::string_view piece, std::string_view target) {
    // A tap names no target; the engine finds it. The target argument matters only when dragging.
    if (taps()) return Tap(Where(piece));
    Drag(Where(piece), Where(target));
  }
};
INSTANTIATE_TEST_SUITE_P(, DragGameInEachControl, testing::Bool(),
                         [](const auto& info) { return info.param ? "Taps" : "Drags"; });

// The game is armed for one placement. Round brings the count to 0, then the handler arms one
// more, so the check for the end sees 1 and the game goes on. Were the count lowered after the
// event, the new 1 would drop to 0 and the game would end a round early.
TEST_P(DragGameInEachControl, TheCountFallsBeforeTheEventSoAHandlerMayArmTheNextRound) {
  Open(kTable, taps() ? kTaps : kDrags, 1);
  DragGame::OnDropCorrect += [this](Ref<DragGame_Child> piece, Ref<DragGame_Parent>) {
    if (piece->name() == "Round") table->OverrideLevelParams(1, false, "");
  };
  Put("Round", "SlotRound");
  RunFrames();
  EXPECT_TRUE(table->game());
  Put("Square", "SlotSquare");
  RunFrames();
  // Counted over both rounds, as the journal has not been emptied since Open.
  EXPECT_THAT(Heard(), testing::Contains("finished").Times(1));
  EXPECT_FALSE(table->game());
  EXPECT_EQ(table->partsLeft(), 0);
}

// The count goes 2, 1 with the red hat, stays at 1 when the green hat replaces it, and reaches 0
// with the dress, which is another part and pushes nothing off.
TEST_P(DragGameInEachControl, AGarmentPushesOffTheOneOfItsPartAndTheCountStays) {
  Open(kWardrobe, taps() ? kTaps : kDrags, 2);
  const auto put = [&](const char* garment) {
    Put(garment, "Doll");
    RunSeconds(1.5f);
  };
  put("HatRed");
  // A scale other than 1 shows that going home restores the size and not just the place.
  RequireObject("HatRed")->set_local_scale(0.5f);
  put("HatGreen");
  // Matched as a set, since dragging adds "touch" words that tapping does not.
  EXPECT_THAT(Heard(), testing::IsSupersetOf(
                           {"correct HatRed>Doll", "wrong HatRed>Doll", "correct HatGreen>Doll", "home HatRed"}));
  EXPECT_EQ(table->partsLeft(), 1);
  EXPECT_NEAR(Distance(At("HatRed"), HomeOf("HatRed")), 0, 0.05f);
  EXPECT_EQ(RequireObject("HatRed")->local_scale(), Vec3(1));
  // The hat must hang below the shelf again, not stay a child of the doll.
  EXPECT_EQ(RequireObject("HatRed")->parent(), RequireObject("Shelf"));
  const Ref<DragGame_Parent> doll = Require<DragGame_Parent>("Doll");
  EXPECT_FALSE(doll->IsConteinDragGame_Child(Piece("HatRed")));
  EXPECT_TRUE(doll->IsConteinDragGame_Child(Piece("HatGreen")));

  put("Dress");
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"correct Dress>Doll", "finished"}));
  // Asked with a garment, the doll returns the one it wears of the same part, here the dress
  // itself.
  EXPECT_EQ(doll->GetDragGame_ChildSachType(Piece("Dress")), Piece("Dress"));
}

TEST_F(DragGameTest, HintsComeAfterTheDelayAndThenThreeSecondsLaterUntilAPlacementRestartsThem) {
  Open(kTable, kTaps, 3);
  table->OverrideHelperDelay(10);
  // Open has already started the game, so it is started again with the new delay in place.
  table->StartGame();
  RunSeconds(23.05f);
  Tap(Where("Round"));
  RunSeconds(13.05f);
  // The first hint comes after 10 seconds and the second 3 later, then the wait starts over: 10,
  // 13, 23. The tap just after 23.05 restarts it, which gives about 33.1 and 36.1.
  EXPECT_THAT(Heard(true), ElementsAre("first 10.0", "second 13.0", "first 23.0", "up", "correct Round>SlotRound",
                                       "first 33.1", "second 36.1"));
}

TEST_F(DragGameTest, TheFingerShowsTheFirstPieceNotYetPlaced) {
  Open(kTable, kTaps, 3);
  // Lists visible fingers, so a match with one element also proves that no other is shown.
  const auto fingers = [] {
    std::vector<Vec2> shown;
    for (const auto& finger : FindComponents<Zuv_Tutorials::Finger>()) shown.push_back(finger->object().xy());
    return shown;
  };
  Tap(Where("Round"));
  table->Tooltip();
  RunFrames();
  EXPECT_THAT(fingers(), ElementsAre(HomeOf("Square")));
  Shot("drag-fixture-hint");
  for (const auto& piece : table->child()) piece->fingerTutorial.Stop();

  table->ToolSwipe();
  RunFrames();
  // The swipe starts 2 units above the piece, where the tooltip points straight at it.
  EXPECT_THAT(fingers(), ElementsAre(HomeOf("Square") + Vec2(0, 2)));
  for (const auto& piece : table->child()) piece->fingerTutorial.Stop();
  RunFrames();

  Tap(Where("Square"));
  table->Tooltip();
  RunFrames();
  // Star is offered although no slot fits it: the choice goes by what is not yet placed, not by
  // what can be.
  EXPECT_THAT(fingers(), ElementsAre(HomeOf("Star")));
}

// Boots has currentPart Leg and takes its leg1 and leg2 from the children Leg_r and Leg_l. The hat
// gets neither.
TEST_F(DragGameTest, OnlyALegGarmentFindsItsLegs) {
  Open(kWardrobe, kDrags, 1);
  const Ref<Entity> boots = Require<Entity>("Boots"), hat = Require<Entity>("HatRed");
  EXPECT_EQ(boots->leg1, RequireObject("Leg_r"));
  EXPECT_EQ(boots->leg2, RequireObject("Leg_l"));
  EXPECT_EQ(boots->entityName, "Boots");
  EXPECT_FALSE(hat->leg1 || hat->leg2);
}

}  // namespace
