/*
 * Builds small canvases from scene text, feeds them touches and typing, and compares boxes, clicks
 * and pixels with values worked out by hand. Controls call Note on the Diary object, and Noted
 * hands over the lines and empties the list, so each check sees what happened since the last one.
 * Boxes are given by their lower left corner, with y growing upwards, and on the canvas from
 * LoadCanvas one unit is one pixel of a 1280 by 720 screen. Input takes effect as frames run.
 */
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_toggle.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Notes what the controls of a test's scene call.
struct Diary : Component {
  // Makes the method callable from scene text, where the controls refer to it as Diary.Note.
  static void Describe(Schema<Diary>& schema) { schema.Action("Note", &Diary::Note); }
  void Note(std::string line) { lines.push_back(std::move(line)); }
  std::vector<std::string> lines;
};

MATCHER_P4(IsBox, x, y, width, height, "") {
  *result_listener << arg.x << " " << arg.y << " " << arg.width << " " << arg.height;
  return Distance(arg.min(), Vec2(x, y)) < 0.01f && Distance(arg.size(), Vec2(width, height)) < 0.01f;
}

class UiTest : public EngineTest {
 protected:
  // The component must be known to the catalog before a scene that names it is loaded.
  UiTest() { catalog().Add<Diary>(); }

  // A canvas whose units are the screen's pixels.
  void LoadCanvas(const std::string& children) {
    ASSERT_TRUE(
        LoadScene("objects: [{name: Diary, components: {Diary: , Camera: }}, {name: Canvas, "
                  "components: {Canvas: {referenceSize: [1280, 720]}}, children: [" +
                  children + "]}]"));
    RunFrames();
  }
  // The button notes its own name when clicked. The text ends in a comma, so that several buttons
  // can be joined into one list of children.
  static std::string Button(const std::string& name, const std::string& rect, const std::string& more = "") {
    return "{name: " + name + ", rect: " + rect +
           ", components: {UiButton: {onClick: {call: Diary.Note, with: " + name + "}}}, " + more + "},";
  }
  static Rect Box(std::string_view name) { return Canvas::ScreenBox(*RequireObject(name)); }
  static std::vector<std::string> Noted() { return std::exchange(Require<Diary>("Diary")->lines, {}); }
  static std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& target : EventSystem::Targets()) names.push_back(target.object->name());
    return names;
  }
  void Type(std::string_view text) {
    InputFeed::Type(text);
    RunFrames();
  }
};

TEST_F(UiTest, RectanglesFollowTheirPinsAndKeepWhatTheObjectIsMovedBy) {
  WriteFile("art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="card" width="60" height="40"/></svg>)");
  LoadCanvas(R"({name: Panel, rect: {pin: Fill, size: -80}, children: [
      {name: Corner, rect: {pin: TopRight, at: [-50, -30]}, components: {UiImage: {sprite: art.svg#card}}},
      {name: Strip, rect: {pin: [0, 0, 1, 0], pivot: [0, 0], size: [0, 10]}}]})");
  // Fill takes the canvas's size and adds -80 to each side: 1280 - 80 = 1200 and 720 - 80 = 640,
  // which leaves 40 all round.
  EXPECT_THAT(Box("Panel"), IsBox(40, 40, 1200, 640));
  // The panel's top right corner is (1240, 680), so the centre is at (1190, 650). Half of the
  // sprite's 60 by 40 taken off gives (1160, 630).
  EXPECT_THAT(Box("Corner"), IsBox(1160, 630, 60, 40));
  EXPECT_THAT(Box("Strip"), IsBox(40, 40, 1200, 10));

  const Ref<SceneObject> corner = RequireObject("Corner");
  corner->set_xy(corner->xy() + Vec2(-10, 0));
  // The panel now fills the screen, so its corner is at (1280, 720). With the offset of -50 and
  // the extra -10 the centre is at (1220, 690), so the move was added to the pin's offset and not
  // lost.
  Require<UiRect>("Panel")->set_size_delta({});
  RunFrames(2);
  EXPECT_THAT(Box("Corner"), IsBox(1190, 670, 60, 40));
  EXPECT_THAT(Canvas::ScreenBox(*corner->Copy(corner->parent())), IsBox(1190, 670, 60, 40));
}

TEST_F(UiTest, ACanvasKeepsItsPlaceOnTheScreenWhateverTheSizeAndTheCamera) {
  for (const std::string space : {"Overlay", "Camera"}) {
    LoadScene("objects: [{components: {Canvas: {space: " + space + "}}, children: [" +
              Button("Home", "{pin: TopLeft, pivot: [0, 1], size: 270}") +
              "]}, {name: Diary, at: [7, 3], components: {Diary: , Camera: }}]");
    Screen::Resize(1024, 768);
    // Together with Diary standing away from the origin, this changes what the camera shows; the
    // button must stay in its place all the same.
    Camera::main()->set_size(2);
    RunFrames(2);
    // The button's top edge is at the screen's top, 768, so its lower edge is at 768 - 192 = 576.
    // The tap below falls just inside that corner.
    EXPECT_THAT(Box("Home"), IsBox(0, 576, 192, 192)) << space;
    Tap({180, 590});
    EXPECT_THAT(Noted(), ElementsAre("Home")) << space;
  }
}

TEST_F(UiTest, LayoutsShareOrCentreAndSkipInactiveChildren) {
  LoadCanvas(R"(
      {rect: {pin: BottomLeft, pivot: 0, size: [100, 216]},
       components: {UiLayout: {direction: Column, spacing: 10, padding: 3, stretch: true}},
       children: [{name: A, rect: {}}, {rect: {}, active: false}, {name: B, rect: {}}]},
      {rect: {pin: Fill}, components: {UiLayout: {spacing: 20}},
       children: [{name: C, rect: {size: 60}}, {name: D, rect: {size: 120}}]})");
  // Inside the padding there are 216 - 6 = 210 units, less 10 of spacing, so each of two children
  // gets 100. B lies at 3 and A above it at 3 + 100 + 10 = 113. An inactive child that counted
  // would make it three shares.
  EXPECT_THAT(Box("A"), IsBox(3, 113, 94, 100));
  EXPECT_THAT(Box("B"), IsBox(3, 3, 94, 100));
  // The row is 60 + 20 + 120 = 200 wide, so it starts at (1280 - 200) / 2 = 540, and D follows at
  // 620.
  EXPECT_THAT(Box("C"), IsBox(540, 330, 60, 60));
  EXPECT_THAT(Box("D"), IsBox(620, 300, 120, 120));
}

TEST_F(UiTest, AButtonClicksWhenPressedAndLiftedOnItAlsoInAPause) {
  LoadCanvas(Button("A", "{}") + Button("B", "{at: [400, 0]}"));
  Time::set_scale(0);
  const Ref<UiButton> a = Require<UiButton>("A");
  TouchDown({640, 360});
  EXPECT_LT(a->drawn_scale(), 1);
  EXPECT_TRUE(EventSystem::IsPointerOverUi());
  // The finger goes down on A and is lifted on B, which clicks neither.
  TouchMove({1040, 360});
  TouchUp();
  RunSeconds(0.2f);
  // Game time stands still at scale 0, yet the button is back at full size, so its animation does
  // not depend on game time.
  EXPECT_EQ(a->drawn_scale(), 1);

  TouchDown({640, 360});
  // Losing the focus drops the press, so the held finger does not click A.
  running_app().set_focused(false);
  RunFrames(2);
  EXPECT_THAT(Noted(), IsEmpty());

  // A hand rests elsewhere.
  TouchDown({10, 10}, 1);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  TouchDown({640, 360}, 2);
  TouchUp(2);
  EXPECT_THAT(Noted(), ElementsAre("A"));
}

TEST_F(UiTest, ANearMissGoesToTheNearestControlButNeverPastOneThatIsHit) {
  LoadCanvas("{rect: {pin: Fill}, components: {UiImage: }}," + Button("Wide", "{at: [-200, 0], size: [400, 50]}") +
             Button("Tiny", "{at: [30, 0], size: 20}"));
  // Wide covers x 240 to 640 and Tiny 660 to 680. The first point is inside Wide, so Tiny being
  // close does not count. The second is 60 off Tiny both ways, the third 45 above Wide. The last
  // is 100 from Tiny, too far for a click. The image behind them fills the screen but is no
  // control and takes nothing.
  for (const Vec2& point : {Vec2(635, 360), Vec2(740, 430), Vec2(300, 430), Vec2(780, 360)}) Tap(point);
  EXPECT_THAT(Noted(), ElementsAre("Wide", "Tiny", "Wide"));
}

TEST_F(UiTest, CoveredLockedOrHiddenControlsTakeNoTapAndAreNoTargets) {
  // The cover is fully transparent, but it still blocks touches while it is active.
  LoadCanvas(Button("A", "{}") + R"({name: Cover, active: false, rect: {pin: Fill},
      components: {UiImage: {color: "#00000000"}, CanvasGroup: }})");
  const Ref<SceneObject> cover = RequireObject("Cover", Among::All), a = RequireObject("A");
  const Ref<CanvasGroup> group = RequireObject("Canvas")->Add<CanvasGroup>();
  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { cover->set_active(on); },          [&](bool on) { a->Get<UiButton>()->set_interactable(!on); },
      [&](bool on) { group->set_interactable(!on); },   [&](bool on) { group->set_touchable(!on); },
      [&](bool on) { a->set_local_scale(on ? 0 : 1); }, [&](bool on) { EventSystem::set_enabled(!on); },
  };
  for (const auto& obstacle : obstacles) {
    // Each obstacle is removed again before the next is tried, and the tap after removal shows
    // that the button works once more.
    for (const bool on : {true, false}) {
      obstacle(on);
      Tap({640, 360});
      EXPECT_EQ(Noted().size(), on ? 0 : 1) << &obstacle - obstacles;
      EXPECT_EQ(TargetNames().size(), on ? 0 : 1) << &obstacle - obstacles;
    }
  }
}

TEST_F(UiTest, AButtonMayBeDestroyedByItsOwnClickOrWhileHeld) {
  LoadCanvas(Button("A", "{}") + Button("B", "{at: [400, 0]}"));
  // The object is destroyed in the middle of its own click, so the button's code must not touch it
  // afterwards.
  Require<UiButton>("A")->OnClick += [] { DestroyNow(RequireObject("A")); };
  Tap({640, 360});
  TouchDown({1040, 360});
  DestroyNow(RequireObject("B"));
  RunFrames();
  // The finger is lifted from a control that no longer exists, which must neither click nor crash.
  TouchUp();
  EXPECT_THAT(Noted(), ElementsAre("A"));
}

TEST_F(UiTest, OneToggleOfAGroupStaysOn) {
  LoadCanvas(R"({name: Group, rect: {}, components: {UiToggleGroup: }, children: [
      {name: A, components: {UiToggle: {on: true, group: Group, whenOn: Tick, onChange: Diary.Note}},
       children: [{name: Tick}]},
      {name: B, rect: {at: [300, 0]}, components: {UiToggle: {group: Group}}}]})");
  // A is on from the start, and the group does not let a tap turn off its only active toggle.
  Tap({640, 360});
  EXPECT_TRUE(Require<UiToggle>("A")->on());
  Tap({940, 360});
  EXPECT_TRUE(Require<UiToggle>("B")->on());
  EXPECT_FALSE(FindObject("Tick"));
  // The tap on A changed nothing and so called nothing; the one line comes from B turning A off.
  EXPECT_THAT(Noted(), ElementsAre("false"));
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
  LoadCanvas(R"({name: Slider, rect: {size: [400, 40]}, components: {UiSlider: {min: 2, max: 6, bar: Bar}},
      children: [{name: Bar, rect: {pin: Fill}}]})");
  const Ref<UiSlider> slider = Require<UiSlider>("Slider");
  Tap({540, 360});
  // The slider reaches from x 440 to 840, so 540 is a quarter of the way: 2 + 0.25 * (6 - 2) = 3.
  // The bar covers the same quarter, 100 of 400.
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_THAT(Box("Bar"), IsBox(440, 340, 100, 40));
  // The finger ends far above the slider and past its right end. It still moves the value, which
  // stops at the maximum.
  Drag({540, 360}, {1200, 100});
  EXPECT_EQ(slider->value(), 6);
}

TEST_F(UiTest, DraggingAListScrollsItInsteadOfClickingAndItsMaskHidesTheRest) {
  LoadCanvas(
      R"({name: Bar, rect: {pin: Right, at: [-10, 0], size: [20, 400]}, components: {UiSlider: {vertical: true}}},
      {name: View, rect: {size: 400}, components: {UiScrollView: {content: List, bar: Bar}, UiMask: }, children: [
      {name: List, rect: {pin: [0, 1, 1, 1], pivot: [0.5, 1], size: [0, 1000]}, children: [)" +
      Button("First", "{pin: Top, at: [0, -300]}") + Button("Last", "{pin: Bottom, at: [0, 450]}") + "]}]}");
  // The view shows y 160 to 560. First is centred at 560 - 300 = 260, but Last at -440 + 450 = 10,
  // outside the mask, so it is no target and the tap on it below does nothing.
  EXPECT_THAT(TargetNames(), UnorderedElementsAre("Bar", "First"));
  Tap(Box("Last").center());
  // The drag starts on First and moves the list by 300, half of the 600 it can scroll. The quick
  // release carries it on, and after two seconds it rests at its lower end, where the bar stands
  // at 0.
  Drag({640, 260}, {640, 560}, 0.1f);
  RunSeconds(2);
  EXPECT_THAT(Noted(), IsEmpty());
  EXPECT_THAT(Box("List"), IsBox(440, 160, 400, 1000));
  EXPECT_EQ(Require<UiSlider>("Bar")->value(), 0);

  // The bar spans y 160 to 560, so a tap at 360 scrolls to the middle.
  Tap({1270, 360});
  EXPECT_NEAR(Require<UiScrollView>("View")->normalized_position().y, 0.5f, 0.001f);
  // At 300 the list is shorter than the view of 400. The bar is hidden, and the list goes back to
  // the top: 560 - 300 = 260.
  Require<UiRect>("List")->set_size_delta({0, 300});
  RunFrames();
  EXPECT_FALSE(FindObject("Bar"));
  EXPECT_THAT(Box("List"), IsBox(440, 260, 400, 300));
}

TEST_F(UiTest, AFieldTakesTypingFromATapUntilReturnOrATapElsewhere) {
  LoadCanvas("{name: Field, components: {UiInputField: {label: .}, UiText: }}");
  const Ref<UiInputField> field = Require<UiInputField>("Field");
  field->OnEndEdit += {Require<Diary>("Diary"), &Diary::Note};
  Type("lost");
  Tap({640, 360});
  // The backspace removes the third letter and Return ends the edit with the first two. What is
  // typed after that is ignored, as was the text typed before the tap.
  Type("дом\b\nlost");
  field->set_text("");
  field->set_pin(true);
  Tap({640, 360});
  // A pin field drops the letter and keeps 82. It hands the digits to OnEndEdit but shows one star
  // for each.
  Type("8a2");
  Tap({10, 10});
  EXPECT_THAT(Noted(), ElementsAre("до", "82"));
  EXPECT_EQ(Require<UiText>("Field")->text(), "**");
}

TEST_F(UiTest, DrawsInTreeOrderThroughFillsMasksAndGroups) {
  LoadCanvas(R"({rect: {pin: Fill}, components: {UiImage: {color: "#0000ff"}}},
      {rect: {at: [-400, 0], size: 200}, components: {UiImage: {fill: 0.3, fillWay: Radial}}},
      {rect: {size: 200}, components: {UiMask: }, children: [{rect: {size: 400}, components: {UiImage: }}]},
      {rect: {at: [400, 0]}, components: {CanvasGroup: {alpha: 0}}, children: [{components: {UiImage: }}]})");
  const Image shot = Graphics::Capture(host().picture());
  constexpr uint32_t kBackdrop = 0xff0000ff, kPicture = 0xffffffff;
  // The radial fill covers 0.3 of a turn, 108 degrees, around (240, 360). Counted from the
  // vertical on the first point's side, the second point lies at about 99 degrees, inside, and the
  // third at about 139, outside. The mask ends at x 740, so 750 shows the backdrop although the
  // child reaches to 840. The image at 1040 is in a group with alpha 0.
  const std::tuple<int, int, uint32_t> cases[] = {
      {330, 270, kPicture}, {330, 375, kPicture},  {300, 430, kBackdrop},  {200, 300, kBackdrop},
      {730, 360, kPicture}, {750, 360, kBackdrop}, {1040, 360, kBackdrop},
  };
  for (const auto& [x, y, color] : cases) EXPECT_EQ(shot.at(x, y), color) << x << ", " << y;
}

}  // namespace
