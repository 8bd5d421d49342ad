#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/graphics/partial_present.h"
#include "engine/graphics/picture.h"
#include "support/plain_frames.h"
#include "support/window_pixels.h"

namespace {

using namespace engine;

constexpr int kWidth = 320, kHeight = 240;

// A real window on the X display at hand; skipped where there is none.
class WindowPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no X display";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    picture_ = OpenWindowPicture(window_);
  }
  void TearDown() override {
    picture_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (std::getenv("DISPLAY")) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Picture> picture_;
};

// A frame is drawn and sent to the screen only where it differs from the last; the screen must then show just what
// the frame drawn whole shows.
TEST_F(WindowPictureTest, ShowsOnTheScreenWhatTheWholeFrameShows) {
  ASSERT_TRUE(PartialPresent::Open()) << "this display's driver shows no part of a window by itself";
  Frame frame;
  frame.size = Vec2(kWidth, kHeight);
  frame.background = Color(1, 1, 1, 1);
  // Enough frames that the still ones below come from the under-layer, with the mover near the top and the bottom.
  for (int step = 0; step <= 40; ++step) {
    frame.vertices.clear();
    frame.batches.clear();
    AddRect(frame, {10, 10, 200, 150}, {0, 160, 0, 255}, false);
    AddRect(frame, {5.f * step, 10 + 4.5f * step, 50, 40}, {200, 0, 0, 255}, false);
    AddRect(frame, {100, 60, 150, 120}, {0, 0, 64, 128}, true);
    picture_->Show(frame);
  }
  picture_->Show(frame);  // the same again: nothing is sent
  const Image parts = WindowPixels(window_);
  picture_->set_reusing(false);
  picture_->Show(frame);
  EXPECT_LE(LargestDifference(parts, WindowPixels(window_)), 1);
  EXPECT_EQ(parts.at(5, kHeight - 1 - 5), 0xffffffff) << "where the mover first was, the background shows again";
}

}  // namespace
