/*
 * Drives a slider and a scrolled button with simulated touches and checks what the controls report
 * back.
 */
#include "engine/graphics/gui.h"

#include "engine/device/screen.h"
#include "support/engine_test.h"

namespace {

struct Panel : Component {
  void OnGui() override {
    volume = Gui::Slider({300, 0, 220, 20}, volume, 0, 6);
    scrolled = Gui::BeginScroll({0, 0, 200, 200}, scrolled, {200, 300});
    if (Gui::Button({0, 150, 200, 150}, "Close")) ++clicks;
    Gui::EndScroll();
  }

  float volume = 1;
  Vec2 scrolled;
  int clicks = 0;
};

using GuiTest = EngineTest;

// Control rectangles measure y from the top, touches from the bottom.
Vec2 FromTop(float x, float y) { return {x, Screen::size().y - y}; }

TEST_F(GuiTest, ControlsAnswerTouchesWithDrawingOff) {
  const Ref<Panel> panel = SceneObject::Create("Panel")->Add<Panel>();
  Tap(FromTop(100, 100));
  Tap(FromTop(100, 250));  // The button reaches here, but the scroll view does not.
  // The finger moves 170, but the content is only 300 - 200 = 100 taller than its view.
  Drag(FromTop(100, 190), FromTop(100, 20));
  EXPECT_EQ(panel->clicks, 0);
  EXPECT_EQ(panel->scrolled, Vec2(0, 100));
  // Scrolled by 100, the button now begins at 50, so the touch that missed before hits.
  Tap(FromTop(100, 100));
  EXPECT_EQ(panel->clicks, 1);

  EXPECT_EQ(panel->volume, 1);
  // 410 is halfway along the slider, (410 - 300) / 220 * 6 = 3, and the drag counts although it
  // ends far below.
  Drag(FromTop(320, 10), FromTop(410, 300));
  EXPECT_NEAR(panel->volume, 3, 0.01f);
}

}  // namespace
