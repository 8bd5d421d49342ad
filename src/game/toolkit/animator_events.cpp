#include "game/toolkit/animator_events.h"

void OnAnimatorEvents::Describe(Schema<OnAnimatorEvents>& schema) {
  schema.Action("EventAnimEnded", &OnAnimatorEvents::EventAnimEnded);
  schema.Action("MainMenuBookPageMiddlePos", &OnAnimatorEvents::MainMenuBookPageMiddlePos);
  schema.Action("Scene5_TurnTable", &OnAnimatorEvents::Scene5_TurnTable);
  schema.Action("Scene7_CloudOpened", &OnAnimatorEvents::Scene7_CloudOpened);
  schema.Action("Scene7_CloudFinish", &OnAnimatorEvents::Scene7_CloudFinish);
  schema.Action("Scene8_MenuEnded", &OnAnimatorEvents::Scene8_MenuEnded);
  schema.Action("Scene8_MenuEndedClosed", &OnAnimatorEvents::Scene8_MenuEndedClosed);
}

void OnAnimatorEvents::EventAnimEnded() {
  OnAnimationEnded();
  OnBookOpened();
}
