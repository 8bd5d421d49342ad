#pragma once

#include <memory>

#include "game/minigames/volleyball/game/players.h"
#include "game/minigames/volleyball/game/score.h"
#include "game/minigames/volleyball/kit/game_controller.h"

namespace engine {
class WorldText;
class Camera;
}  // namespace engine

class C_Krab;
namespace Assets::Scripts::Game::Panels {
class PausePanel;
}
class WinPanel;

namespace Assets::Scripts::Game {

class C_Tuturial;

// The match's references in the scene.
class Interface final : public Component {
 public:
  static void Describe(Schema<Interface>& schema);

  std::vector<Ref<DolphinsFamilyMember>> Dolphins;
  std::vector<Ref<ZunasFamilyMember>> ZunasFamily;
  Ref<Assets::Scripts::Game::Ball> Ball;
  Ref<SceneObject> PauseButton;
  Ref<Panels::PausePanel> PausePanel;
  Ref<::WinPanel> WinPanel;
  Ref<WorldText> UiScoreText;
  Ref<Camera> MainCamera;
};

// The match: it serves, counts the points to three, and ends the match.
class VolleyballController final : public All::Abstract::GameController {
 public:
  static void Describe(Schema<VolleyballController>& schema);

  static Ref<VolleyballController> Instance() { return *instance_; }
  // From the set-up until the first serve has placed the ball.
  static bool& isFirstStart() { return *is_first_start_; }
  // Who last caught the ball in this rally.
  static Ref<Player>& _whoSubmit() { return *who_submit_; }

  static constexpr Vec3 kFirstServe{0, 7, 1}, kServe{0, 0, 1};
  static constexpr float kServeChance = 0.995f;

  // A point, if a player missed, and then the next serve. With no sender it is the first serve.
  void InitBall(Ref<Player> sender);
  // True lets the ball fly on, false holds it.
  void GameEnable(bool enable);
  void Win();
  void DoGameOVER();

  Code::Score& score() { return *score_; }
  Interface& interface();
  const Ref<C_Tuturial>& tutor() const { return _tutor; }
  const Ref<C_Krab>& krab() const { return _krab; }
  const Ref<SceneObject>& effects() const { return _effects; }

  // Whether the first-hit hint may still show.
  bool isFirsHit = true;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 protected:
  void GameStart() override;
  void SelectebleInit() override;
  void GameInitor() override;

 private:
  void PlayEffects();
  void Celebrate();
  void HideBall();
  void PanelOpened();
  void PanelHidden();
  void Serve();

  Ref<C_Krab> _krab;
  Ref<SceneObject> _effects;
  Ref<C_Tuturial> _tutor;
  Ref<Interface> _interface;
  std::unique_ptr<Code::Score> score_ = std::make_unique<Code::Score>();
  std::unique_ptr<All::SelectSelecteble<Player>> _selecteble;

  static inline Slot<Ref<VolleyballController>> instance_;
  static inline Slot<bool> is_first_start_;
  static inline Slot<Ref<Player>> who_submit_;
};

// Shows the score, and hides the dolphins' skill buttons.
namespace Ui {
class Ui final : public Component {
 public:
  static void Describe(Schema<Ui>& schema);
  void OnFirstFrame() override;

 private:
  void Show(Code::Score& score);
  Ref<SceneObject> DolphinSkisl;
};
}  // namespace Ui

}  // namespace Assets::Scripts::Game

// The three balls of each side that light up, one for each point.
class VolleyBallScoreController final : public Component {
 public:
  static constexpr float kDim = 0.4f;

  void OnFirstFrame() override;
  void OnDisabled() override;

 private:
  void Changed(Assets::Scripts::Game::Code::Score& score);

  std::vector<Ref<SpriteView>> list_BruloBalls, list_DolphinBalls;
  Ref<Assets::Scripts::Game::VolleyballController> VolleyballController;
};
