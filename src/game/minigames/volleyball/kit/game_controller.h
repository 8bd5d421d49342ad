#pragma once

#include "engine/prelude.h"

// Whether a match is being played or the scene stands in its menu.
enum class GameState { Menu, Game };

namespace Assets::Scripts::All::Abstract {

// The base of the volleyball's scene controllers: a fixed order of start-up steps that the subclasses fill in.
class GameController : public Component {
 public:
  static void Describe(Schema<GameController>& schema);

  // Shared by every controller, and reset to Menu whenever one is created.
  static GameState state() { return *state_; }
  static void set_state(GameState state) { *state_ = state; }

  void OnCreated() override;
  void OnFirstFrame() override;

 protected:
  virtual void GameStart() {}
  virtual void ButtonInitor() {}
  virtual void SelectebleInit() {}
  virtual void GameInitor() {}
  virtual void PlaginInitor() {}

  // The object that holds the scene's references.
  Ref<SceneObject> interface_;

 private:
  static inline Slot<GameState> state_;
};

}  // namespace Assets::Scripts::All::Abstract
