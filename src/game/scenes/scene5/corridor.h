#pragma once

#include "game/prelude.h"
#include "game/scenes/scene5/door.h"

// The corridor: the family follows the porter and his trolley past two or three residents' doors to their own. At each
// door the child opens it, and for most residents then picks from the trolley what they want.
class Scene5 final : public StoryScene {
 public:
  static void Describe(Schema<Scene5>& schema);

  static Ref<Scene5> instance() { return *instance_; }

  // The residents' doors of this visit: 2 or 3.
  int targetDoorsCountInScene = 0;
  // Where the doors stand: slot i at zeroDoorPos + i * templateDoorSizeX.
  float templateDoorSizeX = 5, zeroDoorPos = 5;
  // In the order visited, the family's last.
  std::vector<Ref<Scene5_Door>> list_doorsQueue;
  std::vector<std::string> resident;
  // Doors opened, and visits over.
  int countDoor = 0, doorsPassed = 0;
  // The last is never wanted: it is a spare.
  std::vector<Scene5_PodnosParams> list_Scene5_PodnosParams;

  Ref<SceneObject> cloud, cloudPos, cloudEntityPos;
  Ref<SceneObject> gyria, towel, letter, notes, crab, bottle;

  // A door is awaited; its answer is over; a thing from the trolley is awaited.
  bool gameGoing = false, isDoorActionsEnded = false, isSmallGamePig = false;

  void StopHelper();
  void StopHelperThing();
  std::string GetPhraseDoor() const { return {}; }
  void OnFinishAction(bool value);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  static inline Slot<Ref<Scene5>> instance_;

  void PlaceDoors();
  Steps Process();
  Steps WalkToTheDoor(Ref<Scene5_Door> door);
  void StartHelper(const Ref<Scene5_Door>& door);
  Steps Helper(Ref<Scene5_Door> door);
  Steps HintLine();
  void StartHelperThing(const Ref<SceneObject>& thing);
  Steps HelperThing(Ref<SceneObject> thing);
  Steps ThingFingerLater(Ref<SceneObject> thing);
  Steps ShowWithThePuff(Ref<SceneObject> picture);
  void ShowCloud();
  void HideClouds();
  Steps CloudsAway();
  void OnDoorTapped(Scene5_Door& door);
  void OnThingTapped(const SceneObject& thing);
  Scene5_Door& currentDoor() const { return *list_doorsQueue.at(doorsPassed); }
  std::vector<Ref<PlayerController>> walkers() const;

  Ref<PlayerController> pigController;
  Ref<SceneObject> followPointPig, telegaTargetPos;
  Ref<Animator> animTelega_;
  FingerTutorial fingerTutorial;
  StepsHandle delayTutor, ieHelper, ieHelperThing, cloudsAway, pictureWithThePuff;
  bool thingHintStarted_ = false;
};
