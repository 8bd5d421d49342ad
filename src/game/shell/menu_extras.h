#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
class UiButton;
}  // namespace engine

// A button that closes the map's book.
class BtnBack final : public Component {
 public:
  static void Describe(Schema<BtnBack>& schema);

  void Back();
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<UiButton> btnBack;
  Ref<Animator> animBock;
};

// Marks where the banner would move on the map; it moves nothing.
class MoveBanner final : public Component {
 public:
  static void Describe(Schema<MoveBanner>& schema);
  void MoeToTop() {}
  void MoeToBottom() {}
};

// Marks the map's group of buttons.
class ButtonsInMenu final : public Component {
 public:
  static void Describe(Schema<ButtonsInMenu>& /*schema*/) {}
};
