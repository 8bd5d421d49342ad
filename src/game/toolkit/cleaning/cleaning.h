#pragma once

#include "game/toolkit/cleaning/base_controller.h"

// Runs the game of rubbing dust off a picture. The scene also holds an InputManager and a MaskCamera, which are active
// no later than this.
class Cleaning : public BaseController {
 public:
  static void Describe(Schema<Cleaning>& schema);
  static Ref<Cleaning> instance() { return *instance_; }

  // Starts a run with fresh dust. Rubbing counts while `isCleaning` is set.
  void Init() override;
  void Process() override;
  void Release() override;

  // The picture is uncovered and the run is over.
  bool B_End() const { return b_end; }
  // The screen has been touched in this run.
  bool GetStartCleaning() const { return isStartCleaning; }
  // Ends the run.
  void Animating();
  void CheckPos(Vec2 new_position, Vec2 last_position, float delta);

  // A credit of opened levels, which the next controller adds to the preferences when it first runs.
  static void f_SetLoadParams(int count) { *partForLoad = count; }
  void f_Load();

  void OnCreated() override { *instance_ = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  bool isCleaning = false;
  // The finger moved between its last two samples.
  bool b_continue = true;

 private:
  void SamplePointer();

  static inline Slot<Ref<Cleaning>> instance_;
  static inline Slot<std::optional<int>> partForLoad;

  bool isStartCleaning = false, b_end = false;
  double time = 0;
  Vec2 first_pos;
};
