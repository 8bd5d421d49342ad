#include <SDL.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/graphics/frame_memory.h"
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

// Beyond this share of the frame changed, it is drawn whole: drawing each batch again in each of many areas would cost
// more in calls than the few pixels left out save.
constexpr float kMostChangedShare = 0.75f;

// Frames for which the first batches must have stayed as they were before they are drawn once into the under-layer:
// a batch that changes now and then would otherwise have it drawn again each time.
constexpr int kSteadyFrames = 10;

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
    const FrameMemory::Plan* plan = reusing() ? &memory_.Next(frame, output) : nullptr;
    if (!plan) memory_.Forget();
    // The screen shows the last frame still.
    if (plan && !plan->whole && plan->changed.empty()) return;
    KeepUnder(frame, output, plan);
    SDL_SetRenderTarget(renderer, Screen(output));
    if (!plan || plan->whole || !ScreenKeepsPixels() || ChangedShare(*plan, frame) > kMostChangedShare) {
      Draw(frame, output, nullptr, under_count_);
      return Present(nullptr);
    }

    const Affine to_output = ToOutput(frame, output);
    const SDL_Rect frame_pixels = Pixels(to_output, Rect::Between({}, frame.size));
    areas_.clear();
    for (const Rect& area : plan->changed) {
      // Every pixel that the area's triangles touch, also where they only graze it.
      const Rect box = to_output.Bounds(area);
      const glm::ivec2 low = glm::floor(box.min()) - 1.f, high = glm::ceil(box.max()) + 1.f;
      const SDL_Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
      SDL_Rect inside;
      if (SDL_IntersectRect(&pixels, &frame_pixels, &inside)) areas_.push_back(inside);
    }
    Draw(frame, output, &areas_, under_count_);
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

  // The batches at the bottom of the frame that have not changed for some frames are drawn once into a picture of the
  // output's size, the under-layer, which each frame then starts from in place of drawing them; any change among them,
  // a frame drawn whole or a new output size lets it go.
  void KeepUnder(const Frame& frame, Vec2 output, const FrameMemory::Plan* plan) {
    const size_t unchanged = plan ? plan->unchanged_below : 0;
    if (unchanged < under_count_ || output != under_size_) under_count_ = 0;
    if (unchanged <= under_count_) {
      steady_frames_ = 0;
      return;
    }
    steady_below_ = steady_frames_++ == 0 ? unchanged : std::min(steady_below_, unchanged);
    if (steady_frames_ < kSteadyFrames) return;
    steady_frames_ = 0;
    if (!under_ || under_size_ != output) {
      under_ = MakeTexture(static_cast<int>(output.x), static_cast<int>(output.y), SDL_TEXTUREACCESS_TARGET);
      SDL_SetTextureBlendMode(under_.get(), SDL_BLENDMODE_NONE);
      // It is only ever copied pixel for pixel, which needs no smoothing.
      SDL_SetTextureScaleMode(under_.get(), SDL_ScaleModeNearest);
      under_size_ = output;
    }
    SDL_SetRenderTarget(renderer_.get(), under_.get());
    Draw(frame, output, nullptr, 0, steady_below_);
    under_count_ = steady_below_;
  }

  static float ChangedShare(const FrameMemory::Plan& plan, const Frame& frame) {
    float changed = 0;
    for (const Rect& area : plan.changed) changed += area.width * area.height;
    return changed / (frame.size.x * frame.size.y);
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

  // The whole frame with the bars around it, or only what lies in some areas of the output: each of their pixels is
  // then drawn just as it would be in the whole. Batches below `from` are taken from the under-layer, and those from
  // `to` on are left out.
  void Draw(const Frame& frame, Vec2 output, const std::vector<SDL_Rect>* areas, size_t from = 0,
            size_t to = SIZE_MAX) {
    to = std::min(to, frame.batches.size());
    const Affine to_output = ToOutput(frame, output);
    const SDL_Rect whole = Pixels(to_output, Rect::Between({}, frame.size));
    vertices_.clear();
    for (const auto& [at, uv, color] : frame.vertices) {
      const Vec2 point = to_output(at);
      vertices_.push_back({{point.x, point.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
    if (!areas) return DrawArea(frame, output, whole, nullptr, from, to);

    // Each area draws only the batches that reach it.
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
    for (const SDL_Rect& area : *areas) DrawArea(frame, output, whole, &area, from, to);
  }

  void DrawArea(const Frame& frame, Vec2 output, const SDL_Rect& whole, const SDL_Rect* area, size_t from, size_t to) {
    SDL_Renderer* renderer = renderer_.get();
    const Affine to_output = ToOutput(frame, output);
    SDL_RenderSetClipRect(renderer, area);
    const bool barred = whole.w != static_cast<int>(output.x) || whole.h != static_cast<int>(output.y);
    if (from > 0) {
      // The under-layer holds the bars, the background and those batches, each pixel as they were drawn.
      SDL_RenderCopy(renderer, under_.get(), area, area);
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

    for (size_t i = from; i < to; ++i) {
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
  std::vector<SDL_Rect> areas_, boxes_;
  Owned<SDL_Texture> under_{nullptr, SDL_DestroyTexture};
  Vec2 under_size_;
  size_t under_count_ = 0;  // The batches that it holds; none when it is not used.
  int steady_frames_ = 0;
  size_t steady_below_ = 0;  // The fewest first batches unchanged over those frames.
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
