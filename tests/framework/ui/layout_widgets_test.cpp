/*
 * Loads small scenes at chosen screen sizes and checks where alignment, safe area and aspect ratio
 * components put things. Start sets the screen before the restart, because the widgets have to
 * find the right size when the scene opens, and then lets two frames pass for them to act. The
 * expected numbers follow from a camera of size 5, which sees 10 world units from bottom to top.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;

// The widgets that fit a scene to the screen it is shown on.
class LayoutWidgetsTest : public GameTest {
 protected:
  void Start(int width, int height, std::string_view objects) {
    host().settings().width = width;
    host().settings().height = height;
    // The doubled braces are format escapes for single ones. The objects are pasted below the
    // camera, so their text needs the same two spaces of indent.
    AddScene("Layout", fmt::format("objects:\n  - {{name: Camera, components: {{Camera: {{size: 5}}}}}}\n{}", objects));
    RestartGame("Layout");
    RunFrames(2);
  }

  static Vec3 At(std::string_view name) { return app::FindInScenes(name)->position(); }
};

TEST_F(LayoutWidgetsTest, AnObjectIsPinnedToAnEdgeOrAShareOfTheView) {
  // A view of 20 by 10 world units around the origin.
  Start(1000, 500, R"(
  - {name: Right, at: [3, 2], components: {Alignment: {hAlign: right, xOffset: -1}}}
  - {name: Share, at: [3, 2], components: {Alignment: {hAlign: centerRelative, xOffset: 0.5}}}
  - {name: Top, at: [3, 2], components: {Alignment: {vAlign: top, yOffset: -1}}}
  - {name: Bottom, at: [3, 2], components: {Alignment: {hAlign: left, vAlign: bottom, xOffset: 1, yOffset: 1}}}
  - {name: Old, at: [3, 2], components: {Alignment: {relative: true, hAlign: right, xOffset: -0.5, yOffset: 0.5}}}
)");
  // The right edge is at 10, so an offset of -1 gives 9. The axis without an alignment keeps its
  // own value, here 2.
  EXPECT_EQ(At("Right"), Vec3(9, 2, 0));
  // Here the offset is a share of half the view: 0.5 of 10 is 5.
  EXPECT_EQ(At("Share"), Vec3(5, 2, 0));
  EXPECT_EQ(At("Top"), Vec3(3, 4, 0));
  EXPECT_EQ(At("Bottom"), Vec3(-9, -4, 0));
  // With relative set, hAlign has no effect and both offsets are shares from the centre: -0.5 of
  // 10 and 0.5 of 5.
  EXPECT_EQ(At("Old"), Vec3(-5, 2.5f, 0));
}

TEST_F(LayoutWidgetsTest, APanelIsStretchedOverTheSafeAreaAndFollowsIt) {
  host().set_safe_area(Rect{100, 0, 1900, 1000});
  Start(2000, 1000, R"(
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Safe, rect: {}, components: {SafeAreaContainer: {}}}
      - {name: Tall, rect: {}, components: {SafeAreaContainer: {ignoreY: true}}}
      - {name: Wide, rect: {}, components: {SafeAreaContainer: {ignoreX: true}}}
)");
  const auto anchors = [](std::string_view name) { return app::FindInScenes(name)->Get<UiRect>()->anchors(); };
  // The left edge is 100 of 2000 pixels, or 0.05. The height is ignored, so the vertical anchors
  // stay at 0 and 1.
  EXPECT_EQ(anchors("Tall").min, Vec2(0.05f, 0));
  EXPECT_EQ(anchors("Tall").max, Vec2(1, 1));
  EXPECT_EQ(anchors("Wide").min, Vec2(0, 0));

  host().set_safe_area(Rect{0, 50, 2000, 900});
  RunFrames(1);
  // The area changed while the scene was open, and one frame is enough to follow it: 50 / 1000 is
  // 0.05 and 950 / 1000 is 0.95.
  EXPECT_EQ(anchors("Safe").min, Vec2(0, 0.05f));
  EXPECT_EQ(anchors("Safe").max, Vec2(1, 0.95f));
  EXPECT_EQ(anchors("Tall").min, Vec2(0, 0));
  EXPECT_EQ(anchors("Tall").max, Vec2(1, 1));
}

TEST_F(LayoutWidgetsTest, TheCameraZoomsOnceForAScreenOfAnotherShape) {
  struct Case {
    int width, height;
    float size;
    bool stays;
  };
  constexpr float kDesigned = 16.f / 9;
  // Gives 5 at the designed shape, about 4.51 for 13:6 and about 5.71 for 4:3, so a wider screen
  // zooms in and a narrower one out.
  const auto between = [&](float aspect) { return 5 * 2 * kDesigned / (kDesigned + aspect); };
  const Case cases[] = {
      {1280, 720, 5, true},                // as drawn
      {1560, 720, between(1560.f / 720)},  // 13:6, halfway
      {1024, 768, between(1024.f / 768)},  // 4:3, halfway
      {1152, 720, 5 * kDesigned / 1.6f},   // 16:10 keeps the drawn width
  };
  for (const Case& each : cases) {
    Start(each.width, each.height, "  - {name: View, components: {Camera: {size: 5}, SmartAspectRatio: {}}}\n");
    const Ref<SceneObject> view = app::FindInScenes("View");
    EXPECT_NEAR(view->Get<Camera>()->size(), each.size, 1e-4f) << each.width << "x" << each.height;
    // The component removes itself after changing the size and remains only where nothing had to
    // change.
    EXPECT_EQ(static_cast<bool>(view->Get<SmartAspectRatio>()), each.stays) << each.width << "x" << each.height;
  }
}

}  // namespace
