#pragma once

#include "game/toolkit/hints/finger_tutorial.h"
#include "game/toolkit/story_scene.h"

namespace engine {
class Particles;
class UiSlider;
}  // namespace engine

// The sand castle: the boy digs up a heap, and the child rubs the sand off a figure, three times with another of the
// family digging along; a last dig shows the castle.
class Scene11 final : public StoryScene {
 public:
  static void Describe(Schema<Scene11>& schema);

  // The figures shown, in order: entries 1 to 3 of a shuffle of all of them.
  const std::vector<int>& randomRaw() const { return randomRaw_; }

  void SetCleaner();
  void PlayFingerTutorial();
  void StopFingerTutorial();
  void Particles_Start();
  void Particles_Stop();
  void Particles_Start_work();
  void Particles_Stop_work();
  void CheckWorkPerson();

  void OnLoaded() override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Steps Process();
  Steps StartDigging();
  Steps StopDigging();
  void PutSpadesAway();
  Steps Dig(Ref<SceneObject> show, Ref<SceneObject> hide);
  Steps HillsStart(Ref<SceneObject> show, Ref<SceneObject> hide);
  Steps Helper();
  Steps Figure(Ref<PlayerController> worker, std::string name_line, bool hint, std::string leave_to);
  void OpenPass();
  void ReminderCheck();
  Ref<SceneObject> figure(int entry) const { return masFigures.at(randomRaw_.at(entry)); }

  // Set in the scene.
  std::vector<Ref<SceneObject>> masFigures;
  Ref<Particles> particleOnArm, psSmokeInWork;
  Ref<SceneObject> pos1, spade_papa, spade_mama, spade_zuna, dust, transformFingerTutorial;
  Ref<UiSlider> progress_bar;

  std::vector<int> randomRaw_;
  Ref<SceneObject> fig4, goInterface, goCleaningController, goHills;
  Ref<Particles> psSplash2, psSmoke, goDragSplash;
  Zuv_Tutorials::FingerTutorial fingerTutorial;
  // The spoken reminder, until rubbing begins.
  StepsHandle reminder_;
  bool startCleaning = false, pressed = false;
  double time = 0;
};
