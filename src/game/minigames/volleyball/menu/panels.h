#pragma once

#include "engine/graphics/sprite.h"
#include "game/minigames/volleyball/kit/localization.h"
#include "game/minigames/volleyball/kit/panel.h"

namespace engine {
class WorldText;
class SpriteView;
class UiControl;
}  // namespace engine

namespace Assets::Scripts::Game::Panels {

// The pause panel: the score, a button to go on (or to play again once the match is over) and one to leave.
class PausePanel final : public All::Abstract::Panel {
 public:
  static void Describe(Schema<PausePanel>& schema);

  void ShowPanel() override;
  // The button that opened it stays off until the panel hides again.
  void ShowPanelFrom(Ref<UiControl> sender);
  // The same, for a control of that name.
  void ShowPanelFromNamed(std::string sender);
  void OnMenu_ButtonClick();
  void OnPlayRestart_ButtonClick();

 private:
  void GiveBackSender();

  Ref<UiControl> sender_;
  Ref<WorldText> ScoreText;
  Ref<SpriteView> PlayRestartButton;
  // The restart picture, then the continue picture.
  std::vector<Sprite> ButtonSprites;
};

}  // namespace Assets::Scripts::Game::Panels

// Shows the final score for a moment.
class WinPanel final : public Assets::Scripts::All::Abstract::Panel {
 public:
  static constexpr float kShownSeconds = 1, kFadeSeconds = 1;

  static void Describe(Schema<WinPanel>& schema);

  // In place: it neither moves nor appears.
  void ShowPanel() override;

 private:
  Ref<WorldText> Text;
};

namespace Assets::Scripts::Menu {

// Asks whether to leave.
class ExitPanel final : public All::Abstract::Panel {
 public:
  static void Describe(Schema<ExitPanel>& schema);

  void TextInit(All::Local local);
  // The question for a language.
  static std::string Question(All::Local local);

  void OnCreated() override;

 private:
  Ref<WorldText> Text;
};

}  // namespace Assets::Scripts::Menu
