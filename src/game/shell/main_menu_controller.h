#pragma once

#include "game/shell/book_map.h"

// A book map whose book starts closed, with the two age buttons on its cover: an age button opens the book on the
// map, and the back button closes it again. No code refers to it; a scene that places it gets it.
class MainMenuController final : public BookMap {
 public:
  using MenuLevelParams = BookMap::MenuLevelParams;
  using MenuState = BookMap::MenuState;

  static constexpr float kOpenWait = 0.5f, kPathWait = 0.7f, kCloseSeconds = 1, kGrowthFactor = 1.1f;

  // Its own; the level-completion step never sets them, so this map always starts on its cover.
  static inline Slot<bool> sIsReturnPhotoNeed;
  static inline Slot<std::string> sScenePhotoName;
  static inline Slot<Ref<MainMenuController>> Instance;

  static void Describe(Schema<MainMenuController>& schema);
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void ShowCharsInStart();
  void Back();
  void BookMiddlePosEvent();
  void OnAge2() { OnAge(1, 2, ButtonAge2, _age2Animator); }
  void OnAge4() { OnAge(0, 5, ButtonAge4, _age4Animator); }

 private:
  void OnAge(int control_is_hard, int game_mode, const Ref<UiButton>& button, const Ref<Animator>& badge);
  Steps StartPressed();
  Steps CloseBook();
  void OnBookOpened();
  void OnKeyS() override;

  Ref<UiButton> ButtonAge2, ButtonAge4;
  Ref<SceneObject> imageAge2, imageAge4;
  Ref<Animator> _age2Animator, _age4Animator;
};
