#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Finds what the fingers touch on the canvases, and tells its receivers (see pointer_event.h). Each finger acts alone.
class EventSystem {
 public:
  // Something that a tap would reach now, and where on the screen.
  struct Target {
    Ref<SceneObject> object;
    Rect box;
  };

  // While off, the UI gets no events, and what was held is let go.
  static bool enabled();
  static void set_enabled(bool enabled);

  // The front-most object that catches a touch at this point of the screen. A point beside a control, within its hit
  // size, counts as that control unless it lies right on another.
  static Ref<SceneObject> ObjectAt(Vec2 point);
  static bool IsPointerOverUi();
  // The usable controls and other receivers of clicks that are in view and not covered.
  static std::vector<Target> Targets();

  // The control pressed last, which has the keyboard. A press elsewhere clears it.
  static Ref<SceneObject> selected();
  static void set_selected(Ref<SceneObject> object);

  // For the app, once a frame.
  static void SendEvents();
};

}  // namespace engine
