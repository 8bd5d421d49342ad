#pragma once

#include "game/minigames/volleyball/kit/game_controller.h"

class C_CloudEffect;
class C_TextEffect;

namespace Assets::Scripts::All::Buttons {
class Button;
}

namespace Assets::Scripts::Menu {

class ExitPanel;

// The menu's buttons and its exit panel.
class InterfaceMenu final : public Component {
 public:
  static void Describe(Schema<InterfaceMenu>& schema);

  std::vector<Ref<All::Buttons::Button>> Buttons;
  Ref<Menu::ExitPanel> ExitPanel;
};

// Starts the match: the camera comes to the court, the clouds part and the countdown runs.
class MenuController final : public All::Abstract::GameController {
 public:
  static void Describe(Schema<MenuController>& schema);

  static constexpr Vec2 kCourtView{0, -0.4f};
  static constexpr float kCameraSeconds = 0.5f, kCountdownSeconds = 3;
  // How far from the middle the court must be seen, in world units: the father dolphin reaches 7.8 to the right as he
  // dives after a ball or cheers, and Brulo_mama 7.65 to the left as she cheers a win. A screen too narrow for that at
  // the camera's own size is shown a little more of the court.
  static constexpr float kCourtHalfWidth = 7.9f;
  static constexpr float kFirstServeChance = 1;

  static Ref<MenuController> Instance() { return *instance_; }
  static bool isEasy() { return *easy_; }
  // A match is being played.
  static bool IsGame() { return *is_game_; }
  static void set_IsGame(bool playing) { *is_game_ = playing; }

  void PlayButton_Click5();
  void PlayButton_Click2();
  void EnabledButtons(bool enabled);
  void ExitButton_Click();
  // For buttons of the scene data: the maker's site, its apps in the store, and another app of its there. The two
  // that rate and leave are kept for such buttons, and do nothing.
  void f_Site();
  void SiteButton_Click();
  void f_Rate();
  void RateButton_Click() {}
  void f_Exit() {}

  // The store id of the app that f_Rate opens; none when empty.
  std::string otherApp;

  const Ref<C_CloudEffect>& clouds() const { return _clouds; }
  const Ref<C_TextEffect>& text() const { return _text; }

 protected:
  void GameStart() override;
  void GameInitor() override;

 private:
  void Begin(bool easy);
  void CameraArrived();
  void CountDown();
  void FirstServe();

  Ref<InterfaceMenu> Interface;
  Ref<C_CloudEffect> _clouds;
  Ref<C_TextEffect> _text;
  std::string URL;

  static inline Slot<Ref<MenuController>> instance_;
  static inline Slot<bool> easy_, is_game_;
};

}  // namespace Assets::Scripts::Menu

// Opens the match, and ends the level with its photo once a side has three points.
class SceneValleyController final : public Component {
 public:
  static constexpr float kClosingSeconds = 1;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Steps Closing();

  Ref<Assets::Scripts::Menu::MenuController> menuController;
  bool gameoverReached = false;
};
