#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/texture_store.h"
#include "support/game_test.h"

namespace {

// Shows frames as the window does, and when asked draws the next one both from what earlier frames left and whole.
class BothWays : public Picture {
 public:
  explicit BothWays(Picture& picture) : picture_(picture) {}

  TextureId AddTexture(const Image& image) override { return picture_.AddTexture(image); }
  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override {
    picture_.UpdateTexture(texture, x, y, image);
  }
  void RemoveTexture(TextureId texture) override { picture_.RemoveTexture(texture); }
  Image Capture(const Frame& frame) override { return picture_.Capture(frame); }

  void Show(const Frame& frame) override {
    picture_.Show(frame);
    if (!std::exchange(compare_, false)) return;
    reused_ = picture_.Shown();
    picture_.set_reusing(false);
    picture_.Show(frame);
    whole_ = picture_.Shown();
    picture_.set_reusing(true);
  }

  void CompareNext() { compare_ = true; }
  // The largest difference in any channel of any pixel.
  int Difference() const {
    if (reused_.empty() || reused_.width != whole_.width || reused_.height != whole_.height) return 256;
    int most = 0;
    for (size_t i = 0; i < reused_.pixels.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int one = reused_.pixels[i] >> shift & 0xff, other = whole_.pixels[i] >> shift & 0xff;
        most = std::max(most, std::abs(one - other));
      }
    }
    return most;
  }

 private:
  Picture& picture_;
  bool compare_ = false;
  Image reused_, whole_;
};

using DrawingReuseTest = GameTest;

// While things move (the camera, the family coming in) and at rest, where most of the picture is taken from earlier
// frames, every scene looks as it does drawn whole.
TEST_F(DrawingReuseTest, EverySceneLooksTheSameAsDrawnWhole) {
  constexpr int kMoving = 40, kAtRest = 150;
  for (const std::string& name : Stage::scene_names()) {
    RestartGame(name);
    BothWays picture(host().picture());
    for (int frame = 1; frame <= kAtRest; ++frame) {
      RunFrames();
      if (frame == kMoving || frame == kAtRest) picture.CompareNext();
      Graphics::Show(picture);
      if (frame == kMoving || frame == kAtRest) EXPECT_LE(picture.Difference(), 1) << name << " at frame " << frame;
    }
  }
}

}  // namespace
