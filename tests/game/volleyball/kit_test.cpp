/*
 * Checks the building blocks of the volleyball minigame one by one: random picks, delayed actions,
 * the language choice, gliding panels, buttons and pointer selection. Most tests start a bare
 * court through StartWith, add the objects they need and drive them with game time or simulated
 * touches. Results are read from counters that the test's own callbacks raise, or from object
 * positions. The small components declared first exist for the selection test, which registers
 * them before its scene is loaded.
 */
#include "game/minigames/volleyball/kit/buttons.h"
#include "game/minigames/volleyball/kit/eliminate_random.h"
#include "game/minigames/volleyball/kit/feature.h"
#include "game/minigames/volleyball/kit/localization.h"
#include "game/minigames/volleyball/kit/panel.h"
#include "game/minigames/volleyball/kit/selection.h"
#include "game/minigames/volleyball/menu/lottery.h"
#include "game/minigames/volleyball/menu/menu_controller.h"
#include "game/minigames/volleyball/menu/panels.h"
#include "game/prelude.h"
#include "support/game_test.h"

namespace {

using Assets::Scripts::All::Feature;
using Assets::Scripts::All::Local;
using Assets::Scripts::All::Localization;
using Assets::Scripts::All::Abstract::Panel;
using Assets::Scripts::All::Attributes::SelectableAttribute;

// Something a tap selects, and which counts how often.
class Counted : public Component, public Assets::Scripts::All::Abstract::Interfaces::ISelectable {
 public:
  void Select() override { ++selected; }
  void UnSelect() override { ++unselected; }
  int selected = 0, unselected = 0;
};

class Token final : public Counted {};

// Of a type for which a double press selects nothing.
class Badge final : public Counted {
 public:
  static constexpr SelectableAttribute selectableAttribute{};
};

// Taps badges and carries tokens, and tells what the selectors raised.
class Selectors final : public Component {
 public:
  // The selectors are plain members and not components, so they look at the pointer when this
  // calls them, once a frame. Each is bound to one type, which keeps badges and tokens apart.
  void OnFrame() override {
    badges.Select();
    tokens.Select();
  }
  Assets::Scripts::All::SelectSelecteble<Badge> badges;
  Assets::Scripts::All::MoveSelectable<Token> tokens;
};

// Starts a court with a main camera and two empty objects, A and B. Elsewhere is an empty scene
// that a test can move to when it needs the court's objects gone.
class VolleyballKitTest : public GameTest {
 protected:
  // The text already ends in a line break before the pasted objects, so a list may start with its
  // first entry, indented by two spaces like A and B.
  void StartWith(std::string_view objects) {
    AddScene("Court", fmt::format("drawing: cast/buttons.svg\nobjects:\n"
                                  "  - {{name: Eye, tag: MainCamera, at: [0, 0, -10], components: {{Camera: {{}}}}}}\n"
                                  "  - {{name: A}}\n  - {{name: B}}\n{}",
                                  objects));
    AddScene("Elsewhere", "objects: []");
    StartGame("Court");
    RunFrames();
  }
};

TEST_F(VolleyballKitTest, ARandomPickAvoidsThePreviousOneAndEndsOnAnyList) {
  StartWith("");
  const Ref<SceneObject> a = RequireObject("A"), b = RequireObject("B"), none;
  using Pick = C_ElimnateRandom<Ref<SceneObject>>;
  struct Case {
    Ref<SceneObject> current;
    std::vector<Ref<SceneObject>> list;
    Ref<SceneObject> picked;
  };
  // A sole item is picked again even if it was the previous one, and an empty list gives a null
  // reference instead of looping for a different item.
  for (const Case& each : std::vector<Case>{
           {none, {a}, a}, {a, {a, b}, b}, {b, {a, b}, a}, {a, {a}, a}, {a, {}, none}, {none, {}, none}}) {
    // The pick is random: one that ignored the current item would be right half the time with two
    // items, so a single draw would prove little.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Pick::f_EliminatingRandom(each.current, each.list), each.picked);
  }
}

TEST_F(VolleyballKitTest, ADelayedActionWaitsForGameTimeOutlivesTheSceneAndSparesWhatIsGone) {
  StartWith("");
  int runs = 0;
  // A delay of zero runs inside the call, since no frame passes before the check.
  Feature::Invoke(0, [&runs] { ++runs; });
  EXPECT_EQ(runs, 1);

  // With the scale at 0 a second of running adds nothing to game time, so the half second has not
  // begun to pass until the scale is 1 again.
  Time::set_scale(0);
  Feature::Invoke(0.5f, [&runs] { ++runs; });
  RunSeconds(1);
  EXPECT_EQ(runs, 1);
  Time::set_scale(1);
  RunSeconds(0.6f);
  EXPECT_EQ(runs, 2);

  // One that belongs to an object of the scene is dropped with it; one that does not still runs.
  const Ref<SceneObject> a = RequireObject("A");
  Feature::Invoke(1, [&runs] { ++runs; });
  // Its owner, a, goes with the scene. Were it to run all the same, the total would be 12 or 102
  // and not 3, the second figure showing that the name could no longer be read.
  Feature::Invoke(1, {a, [a, &runs] { runs += a->name() == "A" ? 10 : 100; }});
  ASSERT_TRUE(Stage::Load("Elsewhere"));
  ASSERT_TRUE(RunUntil([] { return Stage::active_scene()->name() == "Elsewhere"; }));
  RunSeconds(1.5f);
  EXPECT_EQ(runs, 3);
}

TEST_F(VolleyballKitTest, TheLanguageComesFromTheStoredNameOrElseFromTheDeviceAndIsKept) {
  struct Case {
    const char* locale;
    const char* stored;
    Local expected;
  };
  // The device decides when no name is stored or the stored one is unknown: "nonsense" on pt_BR
  // gives PORT. A valid name beats the device, so PORT wins on fr_FR. A German device gets ENG
  // although GER exists.
  for (const Case& each : {Case{"uk_UA", nullptr, Local::RUS}, Case{"de_DE", nullptr, Local::ENG},
                           Case{"fr_FR", "PORT", Local::PORT}, Case{"pt_BR", "nonsense", Local::PORT}}) {
    host().settings().locale = each.locale;
    RestartApp();
    // The preference must be set up before local() is asked, because asking also writes the answer
    // back, as the second expectation shows.
    Preferences::Delete("PlayerLocalization");
    if (each.stored) Preferences::SetString("PlayerLocalization", each.stored);
    EXPECT_EQ(Localization::local(), each.expected) << each.locale;
    EXPECT_EQ(Preferences::GetString("PlayerLocalization"), EnumName(each.expected));
  }
  using Assets::Scripts::Menu::ExitPanel;
  EXPECT_EQ(ExitPanel::Question(Local::PORT), "Saída?");
  EXPECT_EQ(ExitPanel::Question(Local::GER), "Exit?");
  EXPECT_EQ(ExitPanel::Question(Local::RUS), "Выйти?");
}

TEST_F(VolleyballKitTest, APanelGlidesInOpensAndGoesBackOnlyOnceOpen) {
  StartWith(R"(
  - {name: Board, at: [0, 12], components: {WinPanel: {Text: Board/Words, Speed: 6}}, children: [{name: Words, components: {WorldText: {}}}]}
  - {name: Jumper, at: [3, 12], components: {WinPanel: {Text: Jumper/Words, Effect: Sortie}}, children: [{name: Words, components: {WorldText: {}}}]})");
  const Ref<Panel> board = Require<Panel>("Board");
  int opened = 0, hidden = 0;
  board->OnOpen += [&opened] { ++opened; };
  board->OnHide += [&hidden] { ++hidden; };

  Assets::Scripts::Menu::MenuController::set_IsGame(true);
  // The qualified call runs Panel's own ShowPanel and bypasses an override in the derived panel.
  // The HidePanel right after it comes while the board is still gliding and must have no effect.
  board->Panel::ShowPanel();
  board->HidePanel();
  EXPECT_TRUE(RunUntil([&] { return opened == 1; }, 3));
  EXPECT_EQ(board->object().position(), Vec3(0));
  EXPECT_TRUE(board->CanHide);

  board->HidePanel();
  EXPECT_TRUE(RunUntil([&] { return hidden == 1; }, 3));
  // Hiding takes the panel back to the place the scene data gave it, and only there is it switched
  // off.
  EXPECT_EQ(board->object().position(), Vec3(0, 12, 0));
  EXPECT_FALSE(board->object().active());

  // Away from a match it stops higher up.
  Assets::Scripts::Menu::MenuController::set_IsGame(false);
  board->Panel::ShowPanel();
  EXPECT_TRUE(RunUntil([&] { return opened == 2; }, 3));
  EXPECT_EQ(board->object().position(), Vec3(0, 8, 0));
}

TEST_F(VolleyballKitTest, AScaleButtonShrinksUnderThePointerAndRestsAboveItsSize) {
  StartWith("  - {name: Knob, sprite: play, at: [0, 0], components: {BoxCollider: {}, ScaleButton: {}}}");
  const Ref<SceneObject> knob = RequireObject("Knob");
  const Vec2 over = Camera::main()->WorldToScreen({0, 0}), away{5, 5};
  // The expected scale also chooses the touch: below 1 the press lands on the knob, otherwise in
  // the corner. Going back to 0.9 shows that the enlarged rest state still reacts.
  for (const float expected : {0.9f, 1.1f, 0.9f}) {
    TouchDown(expected < 1 ? over : away);
    RunSeconds(3);
    TouchUp();
    EXPECT_NEAR(knob->local_scale().x, expected, 0.011f);
  }
}

TEST_F(VolleyballKitTest, ADoublePressOnAMarkedTypeSelectsNothingAndACarriedItemFollowsThePointer) {
  // Scene data names these components, so the catalog has to know them before the scene is loaded.
  catalog().Add<Token, Badge, Selectors>();
  StartWith(
      "  - {name: Badge, at: [-3, 0], components: {BoxCollider: {size: 1}, Badge: {}}}\n"
      "  - {name: Token, at: [3, 0, 2], components: {BoxCollider: {size: 1}, Token: {}}}\n"
      "  - {name: Selectors, components: {Selectors: {}}}\n");
  const Ref<Selectors> selectors = Require<Selectors>("Selectors");
  const Ref<Badge> badge = Require<Badge>("Badge");
  int doubles = 0;
  selectors->badges.OnDoubleClick += [&](Ref<Badge>) { ++doubles; };
  const Vec2 on_badge = Camera::main()->WorldToScreen({-3, 0});
  // The first tap selects, the second is the double click and selects nothing, and the third
  // starts afresh and selects: two selections, one double. The third must not pair up with the
  // second.
  for (int tap = 0; tap < 3; ++tap) Tap(on_badge);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(badge->selected, 2) << "the second of three quick taps is only a double click";

  const Ref<Token> token = Require<Token>("Token");
  std::vector<std::string> told;
  selectors->tokens.OnMouseButtonDown += [&](Ref<Token>) { told.push_back("down"); };
  selectors->tokens.OnMouseButton += [&](Ref<Token>) {
    // Held is raised again and again during a press, so repeats are folded into one entry. Reading
    // back() relies on down having been recorded first.
    if (told.back() != "held") told.push_back("held");
  };
  selectors->tokens.OnMouseButtonUp += [&](Ref<Token>) { told.push_back("up"); };
  TouchDown(Camera::main()->WorldToScreen({3, 0}));
  EXPECT_EQ(token->selected, 1) << "at once, on the press";
  TouchMove(Camera::main()->WorldToScreen({0, 2}));
  RunSeconds(0.1f);
  const Vec3 on_its_way = token->object().position();
  // A tenth of a second into the way from x = 3 to x = 0 the token is between the two, so it
  // glides and neither jumps nor lags behind. Its depth has already gone from 2 to 0.
  EXPECT_GT(on_its_way.x, 0.5f);
  EXPECT_LT(on_its_way.x, 2.5f);
  EXPECT_EQ(on_its_way.z, 0);
  RunSeconds(2);
  EXPECT_LT(Distance(token->object().xy(), Vec2(0, 2)), 0.01f);
  TouchUp();
  RunSeconds(0.5f);
  EXPECT_THAT(told, testing::ElementsAre("down", "held", "up"));
  EXPECT_EQ(token->unselected, 1);
  EXPECT_EQ(token->selected, 1);
  EXPECT_LT(Distance(token->object().xy(), Vec2(0, 2)), 0.01f) << "let go where it was carried";
}

TEST_F(VolleyballKitTest, SceneDataMayCarryTheLotteryComponentsWhichDoNothing) {
  StartWith("  - {name: Lottery, components: {G0Lottery.Help: {}, G0Lottery.Interface: {}}}");
  EXPECT_TRUE(Require<G0Lottery::Interface>("Lottery"));
  // The help routine is over as soon as it is called, without a frame having to pass.
  EXPECT_TRUE(Require<G0Lottery::Help>("Lottery")->_PlayHelp().done());
}

}  // namespace
