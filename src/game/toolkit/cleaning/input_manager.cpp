/*
 * Turns the first touch into calls on InputBase handlers, once per Process. Handlers on the focus
 * list are served first, wherever the finger is, and then the one whose collider lies under it.
 * The handler's own focus flag decides which of the two routes reaches it, so none is called by
 * both.
 */
#include "game/toolkit/cleaning/input_manager.h"

#include "engine/graphics/camera.h"

void InputManager::Describe(Schema<InputManager>& schema) {
  schema.Field("touchInputMask", &InputManager::touchInputMask);
}

void InputManager::Init() {
  Release();
  touchPosition = deltaPosition = {};
}

void InputManager::Release() {
  focused.clear();
  lockTouchListener = false;
}

void InputManager::Process() {
  // While locked, the position and the delta keep their last values.
  if (lockTouchListener) return;
  Vec2 prevTouchPosition = touchPosition;
  if (Input::touch_count() > 0) {
    const engine::Touch touch = Input::touch(0);
    const Vec2 point = Camera::main()->ScreenToWorld(touch.position);
    // Focused handlers get moves and endings this way, but no OnTouchDown.
    if (touch.phase != TouchPhase::Began) FocusedItems(touch, point);
    CheckTouch(touch, point);
    touchPosition = point;
    // A new touch has a delta of zero. Without this, a touch at (3, 1) after one that ended at (0,
    // 0) would report a jump of (3, 1).
    if (touch.phase == TouchPhase::Began) prevTouchPosition = point;
  }
  deltaPosition = touchPosition - prevTouchPosition;
}

void InputManager::RemoveFocus(const Ref<InputBase>& input) {
  if (const auto found = std::ranges::find(focused, input); found != focused.end()) focused.erase(found);
}

bool InputManager::Touch(const Ref<InputBase>& input, const engine::Touch& touch, Vec2 point, bool focus) {
  if (!input || input->IsFocused() != focus) return false;
  if (touch.phase == TouchPhase::Began) return input->OnTouchDown(point);
  if (touch.phase != TouchPhase::Ended) return input->OnTouchMove(point);
  return touch.canceled ? input->OnTouchExit(point) : input->OnTouchUp(point);
}

void InputManager::FocusedItems(const engine::Touch& touch, Vec2 point) {
  // A copy, since a handler may change the list.
  const std::vector inputs(focused.rbegin(), focused.rend());
  for (const Ref<InputBase>& input : inputs) Touch(input, touch, point, true);
}

void InputManager::CheckTouch(const engine::Touch& touch, Vec2 point) const {
  Touch(Physics::At(point, static_cast<GroupMask>(touchInputMask)).Get<InputBase>(), touch, point, false);
}
