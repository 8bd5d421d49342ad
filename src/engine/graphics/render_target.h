#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace engine {

// A small image that the game paints on and reads back. It lives in memory, so it also works with drawing off.
class RenderTarget : public Component {
 public:
  // Without pixels until it is first cleared.
  const Image& image() const { return image_; }
  // Makes it that size, and transparent.
  void Clear(int width, int height) { image_ = Image(width, height); }
  // Stretches the brush over an area, with (0, 0) to (1, 1) spanning the target from its bottom left. Of two pixels
  // the more opaque one stays, so a soft brush leaves a soft edge however often it is stamped.
  void Stamp(const Image& brush, const Rect& area);

 private:
  Image image_;
};

}  // namespace engine
