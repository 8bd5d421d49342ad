#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
class SpriteView;
class UiButton;
class WorldText;
}  // namespace engine
class MenuWay;
class PlayerController;

// What the two book maps share: the levels as photos in the book, passed, next or locked by the preferences; the
// dotted paths between them; a tap on a photo that starts its level; the family standing on the book. The book map
// and the map whose book opens from its cover both stand on it, and say only how they differ.
class BookMap : public Component {
 public:
  enum class MenuState { none, mainMenu, map };

  // One level of the book.
  struct MenuLevelParams {
    // The element's name without "_": the level's scene and its preference key.
    std::string levelName;
    // The photo frame, named "Scene_" and the rest of the level's name, with a collider.
    Ref<SceneObject> goSceneElement;
    // Its picture: the descendant whose name holds "_photoPos".
    Ref<SpriteView> spriteDefaultPhoto;
    Ref<MenuWay> currentWayToMe;
    bool isThisLevelPassed = false, isThisNextLevel = false, isLevelUnlocked = false;
  };

  static void Describe(Schema<BookMap>& schema);

  const std::vector<MenuLevelParams>& levels() const { return mas_levelsSequence; }
  MenuState currentMenuState() const { return currentMenuState_; }

  void DevineNextLevel(float scaleLoop);
  void Way();
  Steps WayPlay();
  void HideWay();
  void TurnColliders(bool state);
  // False when the object's name is no level.
  bool DoLoadLevel(Ref<SceneObject> rayhit);
  Steps SelectLevelAnim(Ref<SceneObject> trans);
  // Where the back button leads.
  virtual void Back() = 0;
  void InitLayers();
  static bool isLevelAllowedToUse(std::string_view levelName);
  bool GroupWalkCheck() const;
  // The book is in the middle of turning a page: the family on it goes.
  virtual void BookMiddlePosEvent();

  // Reads the levels, opens the first one and listens to the book and the family.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

 protected:
  static constexpr std::string_view kPageSound = "открывает книги, дает деньги";

  // What the map does each frame after the taps: the help for a child who waits. None unless a map gives it.
  virtual void IdleHelp() {}
  // False when the name is no level.
  static bool SwitchToLevel(std::string_view levelName);
  void ShowFare();
  void ShowPauseButton();
  std::vector<Ref<PlayerController>> family() const;

  Ref<WorldText> imgDigitLittlePhoto, imgDigitBigPhoto;
  bool isDebug = false;
  std::vector<MenuLevelParams> mas_levelsSequence;
  MenuState currentMenuState_ = MenuState::none;
  Ref<UiButton> btnBack;
  Ref<Animator> animBook_Menu;
  Ref<SceneObject> SettingsOverflowHolder, btnPause;
  std::vector<Ref<SceneObject>> mas_sceneButtons;
  Ref<PlayerController> zunaController, marvikController, mamaController, papaController;
  bool shotdone = false;
  bool isAllowTimerAfterWay = false;
  StepsHandle ieWayPlay;

 private:
  void BookOpened();
  void PoseEnded() { shotdone = true; }

  std::vector<Ref<SceneObject>> levelElements;
};
