#include "engine/graphics/render_target.h"

#include "support/engine_test.h"

namespace {

using RenderTargetTest = EngineTest;

// Fills an image with one colour.
Image Brush(int width, int height, uint32_t pixel) {
  Image brush(width, height);
  std::ranges::fill(brush.pixels, pixel);
  return brush;
}

int Opaque(const Image& image) {
  return static_cast<int>(std::ranges::count_if(image.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; }));
}

TEST_F(RenderTargetTest, StampsAreReadBackWithDrawingOffAndTheMoreOpaquePixelStays) {
  const Ref<RenderTarget> target = SceneObject::Create("Mask")->Add<RenderTarget>();
  target->Stamp(Brush(2, 2, 0xffffffff), {0, 0, 1, 1});
  EXPECT_TRUE(target->image().empty());

  target->Clear(10, 10);
  EXPECT_EQ(Opaque(target->image()), 0);
  // The bottom left quarter, which is the lower rows of the image.
  target->Stamp(Brush(2, 2, 0xffffffff), {0, 0, 0.5f, 0.5f});
  EXPECT_EQ(Opaque(target->image()), 25);
  EXPECT_EQ(target->image().alpha(0, 9), 0xff);
  EXPECT_EQ(target->image().alpha(0, 0), 0);
  EXPECT_EQ(target->image().alpha(5, 9), 0);

  // A fainter stamp over it changes nothing there, and leaves its own mark elsewhere.
  target->Stamp(Brush(1, 1, 0x80808080), {0, 0, 1, 1});
  EXPECT_EQ(Opaque(target->image()), 25);
  EXPECT_EQ(target->image().alpha(9, 0), 0x80);

  // Over the edge, or with nothing to stamp, only what lies inside is touched.
  target->Stamp(Brush(4, 4, 0xffffffff), {0.8f, 0.8f, 0.5f, 0.5f});
  EXPECT_EQ(Opaque(target->image()), 29);
  target->Stamp(Image(), {0, 0, 1, 1});
  target->Stamp(Brush(4, 4, 0xffffffff), {2, 2, 1, 1});
  EXPECT_EQ(Opaque(target->image()), 29);
  RunFrames();
}

}  // namespace
