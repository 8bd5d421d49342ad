#include "game/scenes/scene4/book_view.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"

namespace {

// A canvas is this many units high, at every aspect.
constexpr float kCanvasHeight = 1080;

}  // namespace

void BookView::OnCreated() {
  const Ref<Camera> camera = Get<Camera>();
  // The margins grow with the view, by `margin` canvas units for each of the view's 1080.
  const float room = 2 * Screen::aspect() - 4 * margin_ / kCanvasHeight;
  if (room <= 0) {
    Log::Error("{}: margins of {} leave no room on a screen of aspect {}", object().name(), margin_, Screen::aspect());
    return;
  }
  const float size = camera->size(), needed = width_ / room;
  if (needed <= size) return;
  camera->set_size(needed);
  if (keep_top_) object().set_position(object().position() - Vec3(0, needed - size, 0));
}
