#pragma once

#include "engine/prelude.h"

// Turns the events of its object's clips into static events. A scene listens with one line, which ends with it:
//   OnAnimatorEvents::OnCloudOpened += {this, &Scene12::CloudTimeToShowEntity};
class OnAnimatorEvents final : public Component {
 public:
  static void Describe(Schema<OnAnimatorEvents>& schema);

  // The map's book has opened; it is in the middle of turning a page.
  void EventAnimEnded();
  void MainMenuBookPageMiddlePos() { OnBookPageMiddle(); }
  // OnBookOpened follows OnAnimationEnded.
  static inline StaticEvent<> OnAnimationEnded, OnBookOpened, OnBookPageMiddle;

  // A corridor door's sign has turned. The event carries the door.
  void Scene5_TurnTable() { OnTableTurned(object()); }
  static inline StaticEvent<SceneObject&> OnTableTurned;

  // A thought cloud has opened; it has closed.
  void Scene7_CloudOpened() { OnCloudOpened(); }
  void Scene7_CloudFinish() { object().set_active(false); }
  static inline StaticEvent<> OnCloudOpened;

  // The buffet's menu book has opened; it has closed. The second event carries the book.
  void Scene8_MenuEnded() { OnMenuOpened(); }
  void Scene8_MenuEndedClosed() { OnMenuClosed(object()); }
  static inline StaticEvent<> OnMenuOpened;
  static inline StaticEvent<SceneObject&> OnMenuClosed;
};
