#pragma once

#include "game/shell/book_map.h"

// A book map whose book starts closed, with the two age buttons on its cover: an age button opens the book on the
// map, and the back button closes it again. It gives no idle help. No code refers to it; a scene that places it gets
// it.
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
  // Closes the book, and the cover comes back.
  void Back() override;
  // The age badges go with the family.
  void BookMiddlePosEvent() override;
  void OnAge2() { OnAge(true, 2, _age2Animator); }
  void OnAge4() { OnAge(false, 5, _age4Animator); }

 private:
  void OnAge(bool taps, int game_mode, const Ref<Animator>& badge);
  Steps StartPressed();
  Steps CloseBook();

  Ref<UiButton> ButtonAge2, ButtonAge4;
  Ref<SceneObject> imageAge2, imageAge4;
  Ref<Animator> _age2Animator, _age4Animator;
};
