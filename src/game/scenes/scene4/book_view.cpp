#include "game/scenes/scene4/book_view.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"

void BookView::OnFirstFrame() {
  const Ref<Camera> camera = Get<Camera>();
  camera->set_size(std::max(camera->size(), width_ / 2 / Screen::aspect()));
}
