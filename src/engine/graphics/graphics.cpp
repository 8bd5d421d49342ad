#include "engine/graphics/graphics.h"

#include "engine/core/log.h"
#include "engine/device/host.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/gui.h"
#include "engine/graphics/texture_store.h"
#include "engine/graphics/visual.h"
#include "engine/scene/find.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

// Turns the scene into frames. It keeps its lists from one to the next, so that drawing allocates nothing.
class Composer : public Tracked {
 public:
  Composer() {
    Stage::OnScenesReplaced += {this, [this] { new_scene_ = true; }};
  }

  const Frame& Compose(Picture& picture, float scale, bool live) {
    TextureStore& textures = picture.textures();
    const bool new_scene = std::exchange(new_scene_, false);
    if (new_scene) {
      textures.sprites.Clear();
      textures.glyphs.Clear();
    }
    const Ref<Camera> camera = Camera::main();
    frame_.size = glm::round(Screen::size() * scale);
    frame_.background = camera ? camera->background() : kBlack;
    textures.sprites.BeginFrame(frame_.size, live);
    textures.glyphs.BeginFrame();

    const Affine from_screen = Affine::Scale(Vec2(scale));
    const Affine from_world = camera ? from_screen * camera->world_to_screen() : Affine();
    const auto to_screen = [&](const Visual& visual) { return visual.overlay() ? from_screen : from_world; };
    const std::vector<Visual*>& sorted = Sorted();

    // A scene's first frame waits for all that it shows, so it first asks for all of it at once.
    if (new_scene && live) {
      textures.sprites.set_ordering_only(true);
      DrawList ahead(frame_, textures);
      for (Visual* visual : sorted) {
        if (!visual->overlay() && !camera) continue;
        try {
          visual->Draw(ahead, to_screen(*visual));
        } catch (const std::exception&) {
          // The pass that follows logs it.
        }
      }
      textures.sprites.set_ordering_only(false);
      picture.Prepare();
    }

    DrawList list(frame_, textures);
    const auto visit = [&](Visual& visual, void (Visual::*step)(DrawList&, const Affine&)) {
      if (!visual.overlay() && !camera) return;
      Lifecycle::Guard(visual, "Draw", [&] { (visual.*step)(list, to_screen(visual)); });
    };
    for (Visual* visual : sorted) visit(*visual, &Visual::Draw);
    Gui::Draw(list, from_screen);

    // A scene starts behind the fade, which leaves time for what it will show later.
    if (new_scene && live) {
      for (const Ref<Visual>& visual : FindComponents<Visual>(Among::All)) visit(*visual, &Visual::Prepare);
    }
    return frame_;
  }

 private:
  const std::vector<Visual*>& Sorted() {
    sorted_.clear();
    Roster<Visual>::ForEach([&](Visual& visual) { sorted_.push_back(&visual); });
    std::ranges::sort(sorted_, [](const Visual* a, const Visual* b) { return a->IsBehind(*b); });
    return sorted_;
  }

  Frame frame_;
  std::vector<Visual*> sorted_;
  bool new_scene_ = true;
};

Slot<Composer> composer;

}  // namespace

void Graphics::Show(Picture& picture) { picture.Show(composer->Compose(picture, 1, true)); }

Image Graphics::Capture(Picture& picture, float scale) {
  return picture.Capture(composer->Compose(picture, scale, false));
}

bool Graphics::SaveShot(const std::string& file, float scale) {
  const bool saved = Capture(Host::current().picture(), scale).SavePng(file);
  if (!saved) Log::Error("cannot write {}", file);
  return saved;
}

}  // namespace engine
