#include <SDL.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/graphics/frame_memory.h"
#include "engine/graphics/kept_layers.h"
#include "engine/graphics/partial_present.h"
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
  explicit SdlPicture(SDL_Window* window) : renderer_(OpenRenderer(window)), partial_(PartialPresent::Open()) {
    KeepFreedMemory();
  }

  TextureId AddTexture(const Image& image) override {
    const TextureId id{++last_id_};
    textures_.emplace(id, MakeTexture(image.width, image.height, SDL_TEXTUREACCESS_STATIC));
    UpdateTexture(id, 0, 0, image);
    return id;
  }

  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override {
    memory_.Touched(texture);
    const SDL_Rect part{x, y, image.width, image.height};
    SDL_UpdateTexture(textures_.at(texture).get(), &part, image.pixels.data(), image.width * 4);
  }

  void RemoveTexture(TextureId texture) override {
    memory_.Touched(texture);
    textures_.erase(texture);
  }

  void Show(const Frame& frame) override {
    SDL_Renderer* renderer = renderer_.get();
    const Vec2 output = OutputSize(frame);
    const FrameMemory::Plan* changes = reusing() ? &memory_.Next(frame, output) : nullptr;
    if (!changes) memory_.Forget();
    // The screen shows the last frame still.
    if (changes && !changes->whole && !changes->any_changed) return;
    if (!changes || changes->whole) {
      layers_.Forget();
      SDL_SetRenderTarget(renderer, Screen(output));
      Draw(frame, output, nullptr);
      return Present(nullptr);
    }

    const KeptLayers::Plan& plan = layers_.Next(*changes, frame.size, frame.batches.size(), ScreenKeepsPixels());
    if (plan.new_under > 0) {
      SDL_SetRenderTarget(renderer, Layer(under_, output));
      Draw(frame, output, nullptr, 0, plan.new_under);
    }
    if (plan.whole) {
      SDL_SetRenderTarget(renderer, Screen(output));
      Draw(frame, output, nullptr, layers_.under());
      return Present(nullptr);
    }
    const Affine to_output = ToOutput(frame, output);
    const auto parts = [&](const std::vector<KeptLayers::Area>& areas) {
      parts_.clear();
      for (const KeptLayers::Area& area : areas) {
        SDL_Texture* layer = area.from == KeptLayers::From::kUnder   ? under_.get()
                             : area.from == KeptLayers::From::kUpper ? upper_.get()
                                                                     : nullptr;
        parts_.push_back({Pixels(to_output, area.rect), layer, area.first, area.end});
      }
      return &parts_;
    };
    if (!plan.keep.empty()) {
      SDL_SetRenderTarget(renderer, Layer(upper_, output));
      Draw(frame, output, parts(plan.keep));
    }
    SDL_SetRenderTarget(renderer, Screen(output));
    Draw(frame, output, parts(plan.draw));
    areas_.clear();
    for (const Part& part : parts_) areas_.push_back(part.pixels);
    Present(&areas_);
  }

  void Redraw() override { memory_.Forget(); }

  void Prepare() override {
    if (std::exchange(prepared_, true)) return;
    memory_.Forget();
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
    Draw(frame, frame.size, nullptr);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return image;
  }

 protected:
  SDL_Renderer* renderer() const { return renderer_.get(); }

  Owned<SDL_Texture> MakeTexture(int width, int height, SDL_TextureAccess access) {
    auto texture = Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height),
                       SDL_DestroyTexture, "a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }

 private:
  // Where a frame is shown: the window, unless a picture has a screen of its own.
  virtual Vec2 OutputSize(const Frame& /*frame*/) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Vec2(width, height);
  }
  virtual SDL_Texture* Screen(Vec2 /*size*/) { return nullptr; }
  // Whether the screen's pixels stay as they were drawn until they are drawn again, so that a frame need be drawn only
  // where it differs from the last.
  virtual bool ScreenKeepsPixels() const { return partial_.has_value(); }
  // Shows the screen's pixels in these areas, or all of them.
  virtual void Present(const std::vector<SDL_Rect>* areas) {
    if (!partial_) return SDL_RenderPresent(renderer_.get());
    SDL_RenderFlush(renderer_.get());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    if (!areas) return partial_->Show(0, 0, width, height, height);
    for (const SDL_Rect& area : *areas) partial_->Show(area.x, area.y, area.w, area.h, height);
  }

  static Owned<SDL_Renderer> OpenRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would switch it off.
    return Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer, "an OpenGL renderer");
  }

  // A layer of the output's size, made when first wanted.
  SDL_Texture* Layer(Owned<SDL_Texture>& layer, Vec2 output) {
    int width = 0, height = 0;
    if (layer) SDL_QueryTexture(layer.get(), nullptr, nullptr, &width, &height);
    if (!layer || Vec2(width, height) != output) {
      layer = MakeTexture(static_cast<int>(output.x), static_cast<int>(output.y), SDL_TEXTUREACCESS_TARGET);
      SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_NONE);
      // It is only ever copied pixel for pixel, which needs no smoothing.
      SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeNearest);
    }
    return layer.get();
  }

  // In the output's pixels from the top left, with the frame in the middle, as large as fits.
  static Affine ToOutput(const Frame& frame, Vec2 output) {
    const float scale = std::min(output.x / frame.size.x, output.y / frame.size.y);
    const Vec2 bars = glm::floor((output - frame.size * scale) / 2.f);
    return Affine::Move(bars) * Affine::Scale({scale, -scale}) * Affine::Move({0, -frame.size.y});
  }

  static SDL_Rect Pixels(const Affine& to_output, const Rect& rect) {
    const Rect box = to_output.Bounds(rect);
    const glm::ivec2 low = glm::round(box.min()), high = glm::round(box.max());
    return SDL_Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // Some of the frame's batches within a rectangle of the output's pixels, over what a layer holds there or else over
  // the background.
  struct Part {
    SDL_Rect pixels;
    SDL_Texture* layer;
    size_t from, to;
  };

  // The whole frame with the bars around it, or only some parts of it: each of their pixels is then drawn just as it
  // would be in the whole. Drawn whole, batches below `from` are taken from the under-layer, and those from `to` on are
  // left out.
  void Draw(const Frame& frame, Vec2 output, const std::vector<Part>* parts, size_t from = 0, size_t to = SIZE_MAX) {
    const Affine to_output = ToOutput(frame, output);
    const SDL_Rect whole = Pixels(to_output, Rect::Between({}, frame.size));
    vertices_.clear();
    for (const auto& [at, uv, color] : frame.vertices) {
      const Vec2 point = to_output(at);
      vertices_.push_back({{point.x, point.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
    if (!parts) {
      const Part all{whole, from > 0 ? under_.get() : nullptr, from, std::min(to, frame.batches.size())};
      return DrawPart(frame, output, whole, all, false);
    }

    // Each part draws only the batches that reach it.
    boxes_.clear();
    for (const Frame::Batch& batch : frame.batches) {
      Vec2 low(INFINITY), high(-INFINITY);
      for (int i = batch.first; i < batch.first + batch.count; ++i) {
        const SDL_FPoint& at = vertices_[static_cast<size_t>(i)].position;
        low = glm::min(low, Vec2(at.x, at.y));
        high = glm::max(high, Vec2(at.x, at.y));
      }
      const glm::ivec2 from = glm::floor(low) - 1.f, to = glm::ceil(high) + 1.f;
      boxes_.push_back(SDL_Rect{from.x, from.y, to.x - from.x, to.y - from.y});
    }
    for (const Part& part : *parts) DrawPart(frame, output, whole, part, true);
  }

  void DrawPart(const Frame& frame, Vec2 output, const SDL_Rect& whole, const Part& part, bool clipped) {
    SDL_Renderer* renderer = renderer_.get();
    const Affine to_output = ToOutput(frame, output);
    const SDL_Rect* area = clipped ? &part.pixels : nullptr;
    SDL_RenderSetClipRect(renderer, area);
    const bool barred = whole.w != static_cast<int>(output.x) || whole.h != static_cast<int>(output.y);
    if (part.layer) {
      // The layer holds the bars, the background and the batches below, each pixel as they were drawn.
      SDL_RenderCopy(renderer, part.layer, area, area);
    } else {
      if (barred && !area) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
      }
      SDL_SetRenderDrawColor(renderer, Byte(frame.background.r), Byte(frame.background.g), Byte(frame.background.b),
                             255);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      barred || area ? SDL_RenderFillRect(renderer, &whole) : SDL_RenderClear(renderer);
    }

    for (size_t i = part.from; i < part.to; ++i) {
      const Frame::Batch& batch = frame.batches[i];
      SDL_Rect clip = Pixels(to_output, batch.clip);
      if (area && (!SDL_HasIntersection(&boxes_[i], area) || !SDL_IntersectRect(&clip, area, &clip))) continue;
      if (SDL_RectEmpty(&clip)) continue;
      SDL_Texture* texture = batch.texture == TextureId::None ? nullptr : textures_.at(batch.texture).get();
      const SDL_BlendMode blend = batch.blended ? premultiplied_ : SDL_BLENDMODE_NONE;
      texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_RenderGeometry(renderer, texture, &vertices_[static_cast<size_t>(batch.first)], batch.count, nullptr, 0);
    }
  }

  const SDL_BlendMode premultiplied_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  Owned<SDL_Renderer> renderer_;
  std::optional<PartialPresent> partial_;
  std::unordered_map<TextureId, Owned<SDL_Texture>> textures_;
  int last_id_ = 0;
  std::vector<SDL_Vertex> vertices_;
  bool prepared_ = false;
  FrameMemory memory_;
  KeptLayers layers_;
  std::vector<Part> parts_;
  std::vector<SDL_Rect> areas_, boxes_;
  Owned<SDL_Texture> under_{nullptr, SDL_DestroyTexture}, upper_{nullptr, SDL_DestroyTexture};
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

// Shows each frame on a screen of the frame's size, which is kept for reading back.
class OffscreenPicture : private OffscreenWindow, public SdlPicture {
 public:
  OffscreenPicture() : OffscreenWindow({16, 16}), SdlPicture(window_) {}

  Image Shown() override {
    if (!screen_) return {};
    Image image(static_cast<int>(screen_size_.x), static_cast<int>(screen_size_.y));
    SDL_SetRenderTarget(renderer(), screen_.get());
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer(), nullptr);
    return image;
  }

 private:
  Vec2 OutputSize(const Frame& frame) override { return frame.size; }
  SDL_Texture* Screen(Vec2 size) override {
    if (!screen_ || screen_size_ != size) {
      screen_ = MakeTexture(static_cast<int>(size.x), static_cast<int>(size.y), SDL_TEXTUREACCESS_TARGET);
      screen_size_ = size;
    }
    return screen_.get();
  }
  bool ScreenKeepsPixels() const override { return true; }
  void Present(const std::vector<SDL_Rect>* /*areas*/) override { SDL_SetRenderTarget(renderer(), nullptr); }

  Owned<SDL_Texture> screen_{nullptr, SDL_DestroyTexture};
  Vec2 screen_size_;
};

}  // namespace

Picture::Picture() : textures_(std::make_unique<TextureStore>(*this)), reusing_(!std::getenv("BRULO_WHOLE_FRAMES")) {}
Picture::~Picture() = default;

std::unique_ptr<Picture> OpenWindowPicture(SDL_Window* window) { return std::make_unique<SdlPicture>(window); }
std::unique_ptr<Picture> OpenOffscreenPicture() { return std::make_unique<OffscreenPicture>(); }

}  // namespace engine
