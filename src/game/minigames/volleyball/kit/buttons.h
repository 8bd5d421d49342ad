#pragma once

#include "engine/graphics/sprite.h"
#include "engine/prelude.h"
#include "engine/scene/bound_action.h"

namespace engine {
class SpriteView;
}

namespace Assets::Scripts::All::Buttons {

// A button in the world: its collider takes the touch, and a release of a press that began on it clicks.
class Button : public Component {
 public:
  static void Describe(Schema<Button>& schema);

  // Its first handler runs the actions that the scene gives.
  Event<> OnClick;
  bool MouseOverLock = false;

  void OnCreated() override;
  void OnPointerOver() override;
  void OnPointerExit() override;
  void OnPointerUp() override;

 protected:
  virtual Steps _OnMouseExit() { co_return; }
  virtual Steps _OnMouseOver() { co_return; }

 private:
  BoundActions ClickedEvent;
};

// Shrinks a little while the pointer is on it.
class ScaleButton : public Button {
 public:
  static void Describe(Schema<ScaleButton>& schema);

  void OnFirstFrame() override;

 protected:
  Steps _OnMouseExit() override;
  Steps _OnMouseOver() override;

 private:
  Steps ScaleTowards(Vec3 target, bool while_over);

  Vec3 _scleOffset{}, _startScale{1};
  // Kept for the scenes that set it; the scaling has a pace of its own.
  int Speed = 0;
};

// Shows another picture while the pointer is on it.
class SpriteButton : public Button {
 public:
  static void Describe(Schema<SpriteButton>& schema);

  void OnFirstFrame() override;

 protected:
  Steps _OnMouseExit() override;
  Steps _OnMouseOver() override;

 private:
  Sprite SelectButtonSprite, _buttonSprite;
  Ref<SpriteView> _spriteRenderer;
};

}  // namespace Assets::Scripts::All::Buttons
