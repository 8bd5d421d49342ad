/*
 * Keeps the flags of play in the preferences, under one key each; both setters write a number and
 * then ask for a save.
 */
#include "game/shell/progress.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

using engine::Preferences;

namespace {
constexpr std::string_view kControl = "controlIsHard", kCompleted = "GameFullyCompleted";
}

// Exactly 1 counts as set; 0, 2 or nothing does not.
bool Progress::IsOne(std::string_view key) { return Preferences::GetInt(key) == 1; }

bool Progress::IsUnlocked(std::string_view level) { return IsOne(level); }

// For Scene2 the key is Scene2_passed.
bool Progress::IsPassed(std::string_view level) { return IsOne(fmt::format("{}_passed", level)); }

void Progress::Unlock(std::string_view level) {
  Preferences::SetInt(level, 1);
  Zuv::NextFrameCall::SavePrefs();
}

// Here any number but 0 counts.
bool Progress::IsGameCompleted() { return Preferences::GetInt(kCompleted) != 0; }

bool Progress::IsTapControl() { return IsOne(kControl); }

void Progress::SetTapControl(bool taps) {
  Preferences::SetInt(kControl, taps ? 1 : 0);
  Zuv::NextFrameCall::SavePrefs();
}
