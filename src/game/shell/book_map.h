#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_view.h"
#include "engine/ui/ui_button.h"
#include "game/shell/menu_way.h"
#include "game/shell/player_controller.h"

// What the two book maps share: the levels as photos in the book, their states from the preferences, the paths that
// lead from level to level, and a tap on a photo that starts its level. The map controller and the map whose book
// opens from its cover both stand on it.
class BookMap : public Component {
 public:
  enum class MenuState { none, mainMenu, map };

  // One level in the book: its photo frame, named "Scene_" and the rest of the level's name.
  struct MenuLevelParams {
    static void Describe(Schema<MenuLevelParams>& schema);
    Ref<SceneObject> goSceneElement;
    std::string levelName;
    Ref<SpriteView> spriteDefaultPhoto;
    Ref<MenuWay> currentWayToMe;
    bool isThisLevelPassed = false, isThisNextLevel = false, isLevelUnlocked = false;
  };

  static constexpr float kNextAlpha = 50.f / 255, kPulseSeconds = 0.5f, kSelectGrowth = 0.1f, kSelectSeconds = 0.1f;
  static constexpr int kPulseLoops = 100;

  static void Describe(Schema<BookMap>& schema);

  // Reads the level records and opens the first level.
  void OnCreated() override;
  void OnFrame() override;

  void DevineNextLevel(float scaleLoop);
  void Way();
  Steps WayPlay();
  void HideWay();
  void TurnColliders(bool state);
  void DoLoadLevel(SceneObject& rayhit);
  Steps SelectLevelAnim(Ref<SceneObject> trans);
  void InitLayers();
  bool isLevelAllowedToUse(std::string_view levelName) const;
  bool GroupWalkCheck() const;

  MenuState currentMenuState = MenuState::map;
  std::vector<MenuLevelParams> mas_levelsSequence;

 protected:
  std::vector<Ref<PlayerController>> Family() const {
    return {zunaController, marvikController, mamaController, papaController};
  }
  virtual void OnKeyS();

  bool isDebug = false;
  Ref<UiButton> btnBack;
  Ref<Animator> animBook_Menu;
  Ref<SceneObject> SettingsOverflowHolder, finger, btnPause;
  Ref<SpriteView> imgDigitLittlePhoto;
  Ref<PlayerController> zunaController, marvikController, mamaController, papaController;
  std::vector<Ref<SceneObject>> mas_sceneButtons;
  StepsHandle ieWayPlay;

 private:
  Steps Pulse(Ref<SceneObject> element, float factor);
};
