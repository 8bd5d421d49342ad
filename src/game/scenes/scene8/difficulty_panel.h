#pragma once

#include "game/prelude.h"

// The buffet's choice between an easy game and a hard one: two picture buttons.
class Scene8_DifficultyPanel final : public Component {
 public:
  static Ref<Scene8_DifficultyPanel> instance() { return *instance_; }
  // True for easy.
  static inline StaticEvent<bool> OnDifficultySelect;

  // The panel's body: the part whose name holds "Obj".
  Ref<SceneObject> panelObj;

  // Shows it, or hides it a moment later.
  void Show(bool show);

  void OnCreated() override;

 private:
  static inline Slot<Ref<Scene8_DifficultyPanel>> instance_;

  void Easy() { OnDifficultySelect(true); }
  void Hard() { OnDifficultySelect(false); }
  Steps IeHide();
};
