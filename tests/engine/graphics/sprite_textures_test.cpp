/*
 * Counts the textures that sprites cause to be made, kept and dropped, using a picture that draws
 * nothing. The counting picture notes the size of each live texture and the batches of the last
 * frame, so a test can match what is drawn with what is held. Capture waits until everything is
 * ready, which gives steady counts; Show is the path used in play, where a finer texture may
 * arrive some frames later.
 */
#include <map>
#include <thread>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/quality.h"
#include "support/engine_test.h"

namespace {

// Keeps accounts of what it is asked for, and draws nothing.
class CountingPicture : public Picture {
 public:
  TextureId AddTexture(const Image& image) override {
    // Ids go up from 1 and are never given twice, so a new id means a new texture.
    const TextureId id{++made};
    pixels[id] = image.pixels.size();
    return id;
  }
  void UpdateTexture(TextureId, int, int, const Image&) override {}
  // Removing a texture twice, or one that was never added, erases nothing and fails the test.
  void RemoveTexture(TextureId texture) override { EXPECT_EQ(pixels.erase(texture), 1u); }
  void Show(const Frame& frame) override { batches = frame.batches; }
  Image Capture(const Frame& frame) override {
    Show(frame);
    return {};
  }

  size_t bytes() const {
    size_t sum = 0;
    for (const auto& [id, count] : pixels) sum += 4 * count;
    return sum;
  }

  // The pixels of each texture that the last frame drew, the fewest first.
  std::vector<size_t> Drawn() const {
    std::vector<size_t> sizes;
    // The lookup throws when a batch draws a texture that has been removed.
    for (const Frame::Batch& batch : batches) sizes.push_back(pixels.at(batch.texture));
    std::ranges::sort(sizes);
    return sizes;
  }

  int made = 0;
  std::map<TextureId, size_t> pixels;
  std::vector<Frame::Batch> batches;
};

class SpriteTexturesTest : public EngineTest {
 protected:
  void Load(std::string_view objects) {
    // The disc and the dot look the same but have ids of their own, so that one can be made later
    // than the other. The wall is 40000 by 4000, at four bytes a pixel 640 million bytes if it
    // were made whole.
    WriteFile("shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <circle id="disc" r="50"/><circle id="dot" r="50"/><rect id="wall" x="-2000" y="-2000" width="40000" height="4000"/></svg>)");
    ASSERT_TRUE(LoadScene(fmt::format(
        "{{drawing: shapes.svg, objects: [{{name: Camera, components: {{Camera: {{}}}}}}, {}]}}", objects)));
  }

  CountingPicture picture_;
};

TEST_F(SpriteTexturesTest, RasterisesOnceForEachSizeAndBatchesWhatIsInView) {
  Load("{sprite: disc}, {sprite: disc, at: [2, 0], flip: true}, {sprite: disc, at: [50, 0], scale: 3}");
  const Ref<SceneObject> disc = FindObject("disc");
  for (int frame = 0; frame < 50; ++frame) {
    // The scale stays between 0.96 and 1.04, too small a change for a new texture, and turning or
    // flipping needs none either.
    disc->set_local_scale(1 + 0.04f * std::sin(static_cast<float>(frame)));
    disc->set_local_angles({0, 0, frame * 7});
    Graphics::Capture(picture_);
  }
  EXPECT_EQ(picture_.made, 1);
  ASSERT_EQ(picture_.batches.size(), 1u);
  // Two quads of six vertices: the disc at x = 50 is out of view and adds nothing.
  EXPECT_EQ(picture_.batches[0].count, 12);

  for (int frame = 0; frame < 200; ++frame) {
    disc->set_local_scale(1 + frame % 50 / 50.f);
    Graphics::Capture(picture_);
  }
  // Four sweeps from 1 to 1.98 add only two textures, so sizes go in coarse steps and later sweeps
  // find them already made.
  EXPECT_EQ(picture_.made, 3);
}

TEST_F(SpriteTexturesTest, AnEndlessWallTakesBoundedMemoryAndGoesWithItsScene) {
  Load("{sprite: wall}");
  // The wall spans -20 to 380 in world units, so the camera is over it at every stop.
  for (float x = 0; x < 360; x += 5) {
    Camera::main()->object().set_xy({x, 0});
    Graphics::Capture(picture_);
    ASSERT_LT(picture_.bytes(), 36u << 20);
    ASSERT_FALSE(picture_.batches.empty());
    for (const Frame::Batch& batch : picture_.batches) {
      ASSERT_TRUE(picture_.pixels.contains(batch.texture));
      // The wall is opaque, and cutting it into tiles must not give it edges that need blending.
      ASSERT_FALSE(batch.blended);
    }
  }
  Load("");
  // The old scene's textures must be gone by the time the next frame has been drawn.
  Graphics::Capture(picture_);
  EXPECT_EQ(picture_.bytes(), 0u);
}

TEST_F(SpriteTexturesTest, InPlayAZoomNeverLeavesAHoleAndEndsSharp) {
  Load("{sprite: disc}");
  Graphics::Show(picture_);
  const TextureId coarse = picture_.batches.at(0).texture;
  Camera::main()->set_size(2.7f);
  // The coarse texture has to stay in use until the finer one is ready: a frame with no batch
  // would make the lookup throw. The limit on tries ends the wait if nothing finer ever comes.
  for (int tries = 0; tries < 10'000 && picture_.batches.at(0).texture == coarse; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Graphics::Show(picture_);
  }
  EXPECT_GT(picture_.pixels[picture_.batches.at(0).texture], 3 * picture_.pixels[coarse]);
}

TEST_F(SpriteTexturesTest, AQualityLevelSetsHowFineSpritesAreMadeFromThenOnOrAtOnceWhenRedrawn) {
  ASSERT_EQ(Quality::name(Quality::level()), "High");
  Load("{sprite: disc}, {sprite: dot, at: [2, 0], active: false}");
  Graphics::Capture(picture_);
  ASSERT_EQ(picture_.Drawn().size(), 1u);
  const size_t fine = picture_.Drawn()[0];
  // About a quarter of the pixels, which is half as fine each way.
  const auto coarse = testing::AllOf(testing::Lt(fine / 3), testing::Gt(fine / 5));

  // What is made already stays, and what comes next is made at the new level.
  Quality::SetLevel(0, false);
  Graphics::Capture(picture_);
  EXPECT_THAT(picture_.Drawn(), testing::ElementsAre(fine));
  // The dot was inactive and so had no texture yet; it is the first to be made at the lower level.
  // Finding an inactive object takes the wider search.
  FindObject("dot", Among::All)->set_active(true);
  Graphics::Capture(picture_);
  EXPECT_THAT(picture_.Drawn(), testing::ElementsAre(coarse, fine));

  Quality::SetLevel(2, true);
  Graphics::Capture(picture_);
  EXPECT_THAT(picture_.Drawn(), testing::ElementsAre(fine, fine));
  // Levels outside the range are clamped: -3 gives 0, and 7 further down gives 2.
  Quality::SetLevel(-3, true);
  Graphics::Capture(picture_);
  EXPECT_THAT(picture_.Drawn(), testing::ElementsAre(coarse, coarse));
  EXPECT_EQ(Quality::level(), 0);
  Quality::SetLevel(7, false);
  EXPECT_EQ(Quality::level(), 2);
}

TEST_F(SpriteTexturesTest, ASceneShowsAllOfItselfFromItsFirstFrameInPlay) {
  // Each sprite and each tile of the wall is a job of its own, which the frame first orders and then waits for.
  Load(
      "{sprite: disc}, {sprite: disc, at: [2, 1], scale: 2}, {sprite: disc, at: [-3, -1], scale: 0.5}, "
      "{sprite: wall, at: [0, -3]}, {sprite: disc, at: [4, 2], scale: 1.5, flip: true}");
  const auto vertices = [this] {
    int count = 0;
    for (const Frame::Batch& batch : picture_.batches) {
      EXPECT_TRUE(picture_.pixels.contains(batch.texture));
      count += batch.count;
    }
    return count;
  };
  Graphics::Show(picture_);
  const int first = vertices();
  Graphics::Capture(picture_);  // Waits for everything.
  // The captured frame is the complete one, so an equal count means that nothing was left out of
  // the first frame in play.
  EXPECT_EQ(first, vertices());
  Graphics::Show(picture_);
  EXPECT_EQ(first, vertices());
}

}  // namespace
