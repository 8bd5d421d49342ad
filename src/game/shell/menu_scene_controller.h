#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
class Camera;
class SpriteView;
class UiButton;
class WorldText;
}  // namespace engine
class MenuWay;
class PlayerController;

// The book map: the levels as photos in a book, passed, next or locked; the dotted paths between them; the next level
// pulsing; a tap on a photo starts its level, and a child who waits is shown the next one and then taken there.
// Coming back from a level, its photo flies into the book, and after the last level the family poses for a final photo.
class MenuSceneController final : public Component {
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

  static void Describe(Schema<MenuSceneController>& schema);

  // Left by StaticParams::Photo: the level whose photo flies into the book when the map opens.
  static inline Slot<bool> sIsReturnPhotoNeed;
  static inline Slot<std::string> sScenePhotoName;
  // The live map, or none.
  static inline Slot<Ref<MenuSceneController>> Instance;

  // Idle help: the finger shows, and then the next level starts by itself.
  static constexpr float kFingerSeconds = 2, kAutoStartSeconds = 10;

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
  void Back();
  void InitLayers();
  Steps StartPressed();
  static bool isLevelAllowedToUse(std::string_view levelName);
  bool GroupWalkCheck() const;
  void BookMiddlePosEvent();

  Steps SetSceneReturn();
  Steps DisablePhoto(float del, Ref<SceneObject> go);
  Steps FinalEffect();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void BookOpened();
  void ShowPauseButton();
  void PoseEnded() { shotdone = true; }
  void ShowFare();
  std::vector<Ref<PlayerController>> family() const;

  Ref<WorldText> imgDigitLittlePhoto, imgDigitBigPhoto;
  bool isDebug = false;
  std::vector<Ref<SceneObject>> levelElements;
  std::vector<MenuLevelParams> mas_levelsSequence;
  MenuState currentMenuState_ = MenuState::none;
  Ref<UiButton> btnBack;
  Ref<Animator> animBook_Menu, animFoto;
  Ref<SceneObject> SettingsOverflowHolder, finger, btnPause;
  // The toy car that opens the car trip: like the way back, it goes while the family gathers for the last photo.
  Ref<SceneObject> toyCar;
  std::vector<Ref<SceneObject>> mas_sceneButtons;
  Ref<Camera> curCamera;
  Ref<PlayerController> zunaController, marvikController, mamaController, papaController;
  bool shotdone = false;
  float mapTimer = 0;
  bool isAllowTimerAfterWay = false;
  StepsHandle ieWayPlay;
};
