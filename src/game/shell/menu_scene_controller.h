#pragma once

#include "game/shell/book_map.h"

namespace engine {
class Camera;
}  // namespace engine

// The book map: the levels as photos in a book, passed, next or locked; the dotted paths between them; the next level
// pulsing; a tap on a photo starts its level, and a child who waits is shown the next one and then taken there.
// Coming back from a level, its photo flies into the book, and after the last level the family poses for a final photo.
class MenuSceneController final : public BookMap {
 public:
  using MenuLevelParams = BookMap::MenuLevelParams;
  using MenuState = BookMap::MenuState;

  static void Describe(Schema<MenuSceneController>& schema);

  // Left by StaticParams::Photo: the level whose photo flies into the book when the map opens.
  static inline Slot<bool> sIsReturnPhotoNeed;
  static inline Slot<std::string> sScenePhotoName;
  // The live map, or none.
  static inline Slot<Ref<MenuSceneController>> Instance;

  // Idle help: the finger shows, and then the next level starts by itself.
  static constexpr float kFingerSeconds = 2, kAutoStartSeconds = 10;

  // To the age choice.
  void Back() override;
  Steps StartPressed();

  Steps SetSceneReturn();
  Steps DisablePhoto(float del, Ref<SceneObject> go);
  Steps FinalEffect();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void IdleHelp() override;

  Ref<Animator> animFoto;
  Ref<SceneObject> finger;
  // The toy car that opens the car trip: like the way back, it goes while the family gathers for the last photo.
  Ref<SceneObject> toyCar;
  Ref<Camera> curCamera;
  float mapTimer = 0;
};
