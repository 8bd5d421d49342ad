#pragma once

#include "engine/prelude.h"

// Something that the InputManager hands touches to. Points are in the world; a handler answers whether it took the
// touch.
class InputBase : public Component {
 public:
  static void Describe(Schema<InputBase>& schema) { schema.Field("focus", &InputBase::focus); }

  bool IsFocused() const { return focus; }

  virtual bool OnTouchDown(Vec2 /*point*/) { return false; }
  virtual bool OnTouchUp(Vec2 /*point*/) { return false; }
  virtual bool OnTouchMove(Vec2 /*point*/) { return false; }
  virtual bool OnTouchExit(Vec2 /*point*/) { return false; }

  // With it set, touches come through the manager's focus list, wherever they are, and not through the collider.
  bool focus = false;
};
