#pragma once

#include <string_view>

#include "engine/graphics/affine.h"

namespace engine {

class DrawList;

// A small immediate-mode GUI for testers' tools, drawn above everything. Call it from Component::OnGui, which runs
// once a frame, also with drawing off. Unlike the rest of the engine it counts pixels from the top left.
class Gui {
 public:
  static constexpr float kFontSize = 14;

  // The text may hold <b> and <color> tags.
  static void Label(const Rect& rect, std::string_view text, float font_size = kFontSize);
  // True in the frame in which a press that began on it is let go on it.
  static bool Button(const Rect& rect, std::string_view text, float font_size = kFontSize);
  // Returns the value, which dragging changes.
  static float Slider(const Rect& rect, float value, float low, float high);
  // Until EndScroll, positions count from the corner of a content of that size, of which `rect` shows a part.
  // Returns how far it is scrolled, which dragging changes. Scroll views do not nest.
  static Vec2 BeginScroll(const Rect& rect, Vec2 scrolled, Vec2 content_size);
  static void EndScroll();
  static float LineHeight(float font_size);

  // For the app: runs the hooks, and later draws what they asked for.
  static void RunFrame();
  static void Draw(DrawList& list, const Affine& screen_to_frame);
};

}  // namespace engine
