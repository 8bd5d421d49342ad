#include <SDL.h>
#include <malloc.h>

#include <array>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/graphics/picture.h"
#include "engine/graphics/texture_store.h"

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> Own(T* made, void (*destroy)(T*), const char* what) {
  if (!made) throw std::runtime_error(std::string("cannot make ") + what + ": " + SDL_GetError());
  return {made, destroy};
}

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

// Software OpenGL takes megabytes from the heap in each frame and frees them again. Were they handed back to the system
// each time, the page faults would take five times as long as the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 24 << 20);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// Each thread that allocates would otherwise have a heap of its own, keeping what it has freed: the driver's threads
// and the rasterisers together held some 30 MB more that way. The limit counts only when set before any thread has
// allocated, so it is set as the program loads.
[[maybe_unused]] const bool heaps_shared = [] {
#ifdef __GLIBC__
  constexpr int kMostHeaps = 2;
  mallopt(M_ARENA_MAX, kMostHeaps);
#endif
  return true;
}();

// Draws with SDL's OpenGL renderer.
class SdlPicture : public Picture {
 public:
  explicit SdlPicture(SDL_Window* window) : renderer_(OpenRenderer(window)) { KeepFreedMemory(); }

  TextureId AddTexture(const Image& image) override {
    const TextureId id{++last_id_};
    textures_.emplace(id, MakeTexture(image.width, image.height, SDL_TEXTUREACCESS_STATIC));
    UpdateTexture(id, 0, 0, image);
    return id;
  }

  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override {
    const SDL_Rect part{x, y, image.width, image.height};
    SDL_UpdateTexture(textures_.at(texture).get(), &part, image.pixels.data(), image.width * 4);
  }

  void RemoveTexture(TextureId texture) override { textures_.erase(texture); }

  void Show(const Frame& frame) override {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Draw(frame, Vec2(width, height));
    SDL_RenderPresent(renderer_.get());
  }

  void Prepare() override {
    if (std::exchange(prepared_, true)) return;
    // A software driver compiles a shader for each way of drawing when it is first used, which for textures in a clip,
    // with and without blending, takes longer than the rest of the first frame. One pixel of each is drawn here, where
    // the frame then clears.
    Image image(2, 2);
    const Owned<SDL_Texture> texture = MakeTexture(image.width, image.height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, &pixel);
    const std::array<SDL_Vertex, 3> triangle{{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                              {{2, 0}, {255, 255, 255, 255}, {1, 0}},
                                              {{0, 2}, {255, 255, 255, 255}, {0, 1}}}};
    for (const SDL_BlendMode blend : {premultiplied_, SDL_BLENDMODE_NONE}) {
      SDL_SetTextureBlendMode(texture.get(), blend);
      SDL_RenderGeometry(renderer, texture.get(), triangle.data(), triangle.size(), nullptr, 0);
    }
    SDL_RenderFlush(renderer);
  }

  Image Capture(const Frame& frame) override {
    Image image(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
    const Owned<SDL_Texture> target = MakeTexture(image.width, image.height, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(renderer_.get(), target.get());
    Draw(frame, frame.size);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return image;
  }

 private:
  static Owned<SDL_Renderer> OpenRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would switch it off.
    return Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer, "an OpenGL renderer");
  }

  Owned<SDL_Texture> MakeTexture(int width, int height, SDL_TextureAccess access) {
    auto texture = Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height),
                       SDL_DestroyTexture, "a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }

  void Draw(const Frame& frame, Vec2 output) {
    SDL_Renderer* renderer = renderer_.get();
    const float scale = std::min(output.x / frame.size.x, output.y / frame.size.y);
    const Vec2 bars = glm::floor((output - frame.size * scale) / 2.f);
    const Affine to_output = Affine::Move(bars) * Affine::Scale({scale, -scale}) * Affine::Move({0, -frame.size.y});
    const auto pixels = [&](const Rect& rect) {
      const Rect box = to_output.Bounds(rect);
      const glm::ivec2 low = glm::round(box.min()), high = glm::round(box.max());
      return SDL_Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };

    SDL_RenderSetClipRect(renderer, nullptr);
    const bool barred = frame.size * scale != output;
    if (barred) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawColor(renderer, Byte(frame.background.r), Byte(frame.background.g), Byte(frame.background.b), 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect whole = pixels(Rect::Between({}, frame.size));
    barred ? SDL_RenderFillRect(renderer, &whole) : SDL_RenderClear(renderer);

    vertices_.clear();
    for (const auto& [at, uv, color] : frame.vertices) {
      const Vec2 point = to_output(at);
      vertices_.push_back({{point.x, point.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
    for (const Frame::Batch& batch : frame.batches) {
      SDL_Texture* texture = batch.texture == TextureId::None ? nullptr : textures_.at(batch.texture).get();
      const SDL_BlendMode blend = batch.blended ? premultiplied_ : SDL_BLENDMODE_NONE;
      texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
      const SDL_Rect clip = pixels(batch.clip);
      if (SDL_RectEmpty(&clip)) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_RenderGeometry(renderer, texture, &vertices_[batch.first], batch.count, nullptr, 0);
    }
  }

  const SDL_BlendMode premultiplied_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  Owned<SDL_Renderer> renderer_;
  std::unordered_map<TextureId, Owned<SDL_Texture>> textures_;
  int last_id_ = 0;
  std::vector<SDL_Vertex> vertices_;
  bool prepared_ = false;
};

// A window that is on no display.
class OffscreenWindow {
 protected:
  explicit OffscreenWindow(Vec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      window_ = SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL);
    }
    if (!window_) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
  }
  ~OffscreenWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window_ = nullptr;
};

class OffscreenPicture : private OffscreenWindow, public SdlPicture {
 public:
  OffscreenPicture() : OffscreenWindow({16, 16}), SdlPicture(window_) {}
};

}  // namespace

Picture::Picture() : textures_(std::make_unique<TextureStore>(*this)) {}
Picture::~Picture() = default;

std::unique_ptr<Picture> OpenWindowPicture(SDL_Window* window) { return std::make_unique<SdlPicture>(window); }
std::unique_ptr<Picture> OpenOffscreenPicture() { return std::make_unique<OffscreenPicture>(); }

}  // namespace engine
