/*
 * Runs the rubbing game frame by frame: touches are processed first and the mask last, so the mask
 * works with this frame's touch position. A run lasts from Init until the mask reports that its
 * fade is over, which Animating turns into b_end. On the way the pointer is sampled to tell a
 * moving finger from a resting one.
 */
#include "game/toolkit/cleaning/cleaning.h"

#include "engine/storage/preferences.h"
#include "game/toolkit/cleaning/input_manager.h"
#include "game/toolkit/cleaning/mask_camera.h"

namespace {

constexpr char kLevelsOpenKey[] = "CleaningLevelsOpen";
constexpr float kPercentToShow = 0.8f;
constexpr double kSampleSeconds = 0.2;
constexpr float kRestingPixels = 0.5f;

}  // namespace

void Cleaning::Describe(Schema<Cleaning>& schema) { schema.Field("isCleaning", &Cleaning::isCleaning); }

void Cleaning::OnFirstFrame() {
  // OnFrame and Process use both instances without checking them, so the component switches itself
  // off when either is absent.
  if (!InputManager::Instance() || !MaskCamera::Instance()) {
    Log::Error("{} needs an InputManager and a MaskCamera in its scene", name());
    return set_enabled(false);
  }
  InputManager::Instance()->Init();
  Init();
  if (*partForLoad) f_Load();
}

void Cleaning::OnFrame() {
  InputManager::Instance()->Process();
  if (isCleaning) Process();
}

void Cleaning::Init() {
  const Ref<MaskCamera> mask = MaskCamera::Instance();
  mask->Init();
  mask->SetPercentToShow(kPercentToShow);
  mask->isCleared = false;
  b_end = isStartCleaning = false;
}

void Cleaning::Process() {
  if (Input::PointerWentDown()) {
    isStartCleaning = true;
    SamplePointer();
    if (!Physics::AtPointer()) return;
  }
  // Compares at most about five times a second. A finger 0.3 pixels from its last sample counts as
  // resting, one 0.5 or more away as moving.
  if (Input::PointerHeld() && !b_end && Time::now() - time > kSampleSeconds) {
    CheckPos(first_pos, Input::pointer_position(), kRestingPixels);
    SamplePointer();
  }
  if (Input::PointerWentUp()) StopAllSteps();
  if (MaskCamera::Instance()->IsImageShown() && !b_end) Animating();
  if (!b_end) MaskCamera::Instance()->Process();
}

void Cleaning::Release() { MaskCamera::Instance()->Release(); }

void Cleaning::Animating() {
  isCleaning = isStartCleaning = false;
  b_end = true;
  Log::Info("END");
}

void Cleaning::CheckPos(Vec2 new_position, Vec2 last_position, float delta) {
  b_continue = Distance(new_position, last_position) >= delta;
  if (!b_continue) StopAllSteps();
}

void Cleaning::f_Load() {
  // Adds to the saved count, so 3 saved and a credit of 2 give 5. Emptying the slot afterwards
  // keeps the next controller from adding the credit again.
  Preferences::SetInt(kLevelsOpenKey, Preferences::GetInt(kLevelsOpenKey) + partForLoad->value_or(0));
  partForLoad->reset();
}

void Cleaning::SamplePointer() {
  time = Time::now();
  first_pos = Input::pointer_position();
}
