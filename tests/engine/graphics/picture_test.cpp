/*
 * Renders small scenes and hand-built frames with the real renderer and checks single pixels of
 * the captured image. The scene tests go through Load, which puts a camera before the given
 * objects, then Shot, then At, which finds the pixel for a world position; the camera must
 * therefore stay as it was for the shot until the pixels are read. The slicing test does without a
 * scene and fills a draw list itself.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/texture_store.h"
#include "support/engine_test.h"

namespace {

// Alpha is in the top byte, then red, green and blue.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kPaper = 0xffffffff;

// Pixels from the real renderer. The camera shows 100 pixels to the unit, on white.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    WriteFile("resources/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <rect id="square" x="-100" y="-100" width="200" height="200" fill="#fff"/>
      <circle id="disc" r="100" fill="#fff"/>
      <rect id="wall" x="-10000" y="-10000" width="20000" height="20000" fill="#00f" opacity=".5"/>
      <g id="frame"><rect width="60" height="60" fill="#f00"/><rect x="18" y="18" width="24" height="24" fill="#00f"/></g>
    </svg>)");
  }

  void Load(std::string_view objects) {
    ASSERT_TRUE(LoadScene(fmt::format(R"({{drawing: resources/shapes.svg, objects: [
      {{name: Camera, components: {{Camera: {{size: 3.6, background: "#ffffff"}}}}}}, {}]}})",
                                      objects)));
  }
  Image Shot() { return Graphics::Capture(host().picture()); }
  static uint32_t At(const Image& shot, Vec2 world) {
    const Vec2 pixel = Camera::main()->WorldToScreen(world);
    // The screen counts y from the bottom and the image its rows from the top, hence the flip.
    return shot.at(static_cast<int>(pixel.x), shot.height - 1 - static_cast<int>(pixel.y));
  }
};

TEST_F(PictureTest, SortsByLayerThenOrderThenDepthThenAge) {
  // The green square comes first in the list, so by age alone the red one would cover it. Each key
  // has to outweigh that, and the first two also a worse value of the next key: order -5, depth 5.
  for (const char* keys : {"layer: up1, order: -5", "order: 1, at: [0, 0, 5]", "at: [0, 0, -1]"}) {
    Load(fmt::format(R"({{sprite: square, color: "#00ff00", {}}}, {{sprite: square, color: "#ff0000"}})", keys));
    EXPECT_EQ(At(Shot(), {}), kGreen) << keys;
  }
  Load(R"({name: Older, sprite: square, color: "#ff0000"}, {sprite: square, color: "#00ff00"})");
  const Ref<SceneObject> older = FindObject("Older");
  // Switching an object off and on must not make it the youngest, or red would come out on top.
  older->set_active(false);
  older->set_active(true);
  EXPECT_EQ(At(Shot(), {}), kGreen);
}

TEST_F(PictureTest, LeavesNoDarkEdgesAndNoSeams) {
  Load(R"({sprite: disc, at: [0.123, 0.456], angle: 20, scale: 2.7, color: "#ffffff80"})");
  // Half-clear white over white stays white, so a darker pixel could only come from the disc's
  // edge being blended with black.
  EXPECT_TRUE(std::ranges::all_of(Shot().pixels, [](uint32_t pixel) { return (pixel & 0xff) >= 0xfe; }));

  Load("{sprite: wall, at: [0.123, 0.456], angle: 20, flip: true}");
  const Image shot = Shot();
  // With alpha equal, whole pixels compare by red first. Half-clear blue over white leaves red at
  // 127; a gap between the wall's pieces would show 255, and an overlap about 64.
  const auto [darkest, lightest] = std::ranges::minmax(shot.pixels);
  EXPECT_NEAR(darkest >> 16 & 0xff, 127, 2);
  EXPECT_NEAR(lightest >> 16 & 0xff, 127, 2);
}

TEST_F(PictureTest, StaysSharpWhenTheCameraZoomsIn) {
  Load(R"({sprite: disc, at: [1, 0], color: "#ff0000"})");
  // This shot has the disc drawn at the old zoom first, so the next one must not make do with
  // that.
  Shot();
  Camera::main()->set_size(0.36f);
  const Image shot = Shot();
  // The disc's left edge is at x = 0. Ten times closer there are 1000 pixels to the unit, so these
  // points lie 2.5 pixels either side of it.
  EXPECT_EQ(At(shot, {-0.0025f, 0}), kPaper);
  EXPECT_EQ(At(shot, {0.0025f, 0}), kRed);
}

TEST_F(PictureTest, AMaskHidesItsSpriteWhereItIsStamped) {
  Load(R"({sprite: square, color: "#0000ff", components: {RenderTarget: {}, SpriteView: {mask: .}}})");
  const Ref<RenderTarget> mask = Require<RenderTarget>("square");
  mask->Clear(20, 20);
  // The stamp is placed in fractions of the mask from its bottom left, and reaches 0.5 across and
  // 0.3 up. On a square from -1 to 1 this hides what lies left of 0 and below -0.4.
  mask->Stamp(Sprite::Load("shapes#square").Rasterise(8, 8), {-0.2f, -0.2f, 0.7f, 0.5f});
  const Image shot = Shot();
  EXPECT_EQ(At(shot, {-0.5f, -0.7f}), kPaper);
  EXPECT_EQ(At(shot, {0.5f, -0.7f}), kBlue);
  EXPECT_EQ(At(shot, {-0.98f, 0.98f}), kBlue);
  EXPECT_NEAR(At(shot, {0, -0.7f}) >> 16 & 0xff, 127, 20) << "the edge is soft";
}

TEST_F(PictureTest, SlicesFillsAndClipsImages) {
  Picture& picture = host().picture();
  Frame frame{.size = {300, 200}, .background = {0, 1, 0}};
  DrawList list(frame, picture.textures());
  const Sprite sprite = Sprite::Load("shapes#frame");
  // The 20-wide borders keep their size and only the middle stretches, so blue reaches x = 30 and
  // 270. Stretched as a whole, the blue would span only 90 to 210.
  list.DrawSliced({}, {0, 100, 300, 100}, sprite, kWhite, {20, 20, 20, 20});
  // The three corners keep the lower left half of the image: (10, 10) is painted, (80, 80) is not.
  list.DrawImagePart({}, {0, 0, 90, 90}, sprite, kWhite, std::array<Vec2, 3>{{{0, 0}, {1, 0}, {0, 1}}});
  list.PushClip({200, 0, 50, 30});
  list.Fill({}, {100, 0, 200, 90}, kWhite);
  list.PopClip();

  const Image shot = picture.Capture(frame);
  const std::tuple<int, int, uint32_t> expected[] = {{15, 150, kRed},   {30, 150, kBlue},  {270, 150, kBlue},
                                                     {150, 185, kRed},  {10, 10, kRed},    {80, 80, kGreen},
                                                     {210, 10, kPaper}, {190, 10, kGreen}, {210, 40, kGreen}};
  for (const auto& [x, y, color] : expected) EXPECT_EQ(shot.at(x, 199 - y), color) << x << ", " << y;
}

TEST_F(PictureTest, AnOutlineSurroundsItsLettersEvenly) {
  for (const char* text : {"jH", "Жук"}) {
    Load(fmt::format(R"({{name: Text, components: {{WorldText: {{text: {}, size: 2, color: "#ff0000", outline: 0.1,
                                                               outlineColor: "#0000ff"}}}}}})",
                     text));
    // Blanks every pixel of another colour, so that the ink box is that of one colour. Both boxes
    // come from the same shot.
    const auto box_of = [shot = Shot()](uint32_t color) {
      Image only = shot;
      std::ranges::replace_if(only.pixels, [&](uint32_t pixel) { return pixel != color; }, 0);
      return only.InkBounds();
    };
    EXPECT_LT(Distance(box_of(kRed).center(), box_of(kBlue).center()), 2);
    // An outline of 0.1 units is 10 pixels, on both sides 20.
    EXPECT_NEAR(box_of(kBlue).width - box_of(kRed).width, 20, 3);
  }
}

}  // namespace
