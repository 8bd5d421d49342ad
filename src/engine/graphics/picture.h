#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/image.h"

struct SDL_Window;

namespace engine {

class TextureStore;

enum class TextureId { None };

// One frame's triangles, back to front. Positions are pixels from the bottom left.
struct Frame {
  struct Vertex {
    Vec2 at, uv;
    std::array<uint8_t, 4> color;  // Premultiplied.
  };
  // A run of vertices, three to a triangle, that is drawn with one call.
  struct Batch {
    TextureId texture;
    bool blended;
    Rect clip;
    int first, count;
  };

  Vec2 size;
  Color background = kBlack;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

// The back end that turns frames into pixels. A host owns it; see graphics.h for drawing the scene on it.
class Picture {
 public:
  Picture();
  virtual ~Picture();

  virtual TextureId AddTexture(const Image& image) = 0;
  // Overwrites a part, given by its top left corner.
  virtual void UpdateTexture(TextureId texture, int x, int y, const Image& image) = 0;
  virtual void RemoveTexture(TextureId texture) = 0;

  // Puts the frame in the middle of the window, as large as fits, with black bars around it. What the frame has in
  // common with the frames before is taken from what was drawn then, unless reusing is off.
  virtual void Show(const Frame& frame) = 0;
  // The window has lost its pixels: the next frame is drawn whole.
  virtual void Redraw() {}
  // For an offscreen picture, the last frame that it showed; for a window, nothing.
  virtual Image Shown() { return {}; }
  // Has the driver make ready, ahead of the first frame, what drawing frames takes: the caller has that frame
  // rasterised on other threads meanwhile.
  virtual void Prepare() {}
  virtual Image Capture(const Frame& frame) = 0;

  // What has been rasterised for this picture so far.
  TextureStore& textures() { return *textures_; }

  // Off, every frame is drawn whole: the reference that a reused drawing must look the same as. On unless the
  // environment sets BRULO_WHOLE_FRAMES.
  bool reusing() const { return reusing_; }
  void set_reusing(bool reusing) { reusing_ = reusing; }

 private:
  std::unique_ptr<TextureStore> textures_;
  bool reusing_;
};

// Both throw std::runtime_error with the reason. The window is made with SDL_WINDOW_OPENGL and outlives its picture.
std::unique_ptr<Picture> OpenWindowPicture(SDL_Window* window);
// Needs no display, and starts and stops SDL's video by itself. It captures frames of any size.
std::unique_ptr<Picture> OpenOffscreenPicture();

}  // namespace engine
