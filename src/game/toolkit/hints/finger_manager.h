#pragma once

#include "game/toolkit/hints/finger_tutorial.h"

// The pool of hint hands. They are copies of one template, and end with the scene that they were made in.
class FingerManager {
 public:
  static constexpr std::string_view TEMPLATE_PATH = "FingerTutorial/Prefabs/FingerPrefab";

  // Runs before the first scene; a later call does nothing.
  static void Init();

  // Both give a hidden finger that is taken for the caller.
  static Ref<Zuv_Tutorials::Finger> GetAvaliableFinger();
  static Ref<Zuv_Tutorials::Finger> CreateNewFinger();

  static void Add(Zuv_Tutorials::FingerTutorial tutorial);
  // Stops and forgets the tutorials that were added.
  static void KillAll();
};
