#pragma once

#include <string_view>

// What the game keeps of a child's play, read soundly: a stored value of the wrong type, or one that no version of
// the game writes, counts as not set. Every change is saved at the next frame, so that a crash keeps it.
class Progress {
 public:
  // A level's key is 1 once it is unlocked, and its key plus "_passed" once it is passed.
  static bool IsUnlocked(std::string_view level);
  static bool IsPassed(std::string_view level);
  static void Unlock(std::string_view level);
  // Once the last level has been played.
  static bool IsGameCompleted();

  // "controlIsHard" holds 1 for the younger child's tap control, 0 or nothing for dragging.
  static bool IsTapControl();
  static void SetTapControl(bool taps);

 private:
  static bool IsOne(std::string_view key);
};
