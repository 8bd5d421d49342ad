/*
 * Declares the dispatcher that other components reach through Instance() and that its owner steps
 * with Process. Handlers join or leave the focus list between or during touches, and the position
 * and delta of the last processed frame stay readable.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/toolkit/cleaning/input_base.h"

// The touch dispatcher: follows the first touch in the world, and hands it to the InputBase under the finger.
class InputManager : public Component {
 public:
  static void Describe(Schema<InputManager>& schema);
  static Ref<InputManager> Instance() { return *instance_; }

  void Init();
  void Release();
  // One frame. Its owner calls this.
  void Process();

  void LockListener(bool locked) { lockTouchListener = locked; }
  bool IsListenerLocked() const { return lockTouchListener; }
  Vec2 GetTouchPosition() const { return touchPosition; }
  Vec2 GetDeltaPosition() const { return deltaPosition; }

  bool HasFocusedObjects() const { return !focused.empty(); }
  // Does not look for duplicates: an input added twice is called twice a frame, and RemoveFocus
  // takes out one entry. The input's own focus flag must be set too, or Touch skips it.
  void SetFocus(Ref<InputBase> input) { focused.push_back(std::move(input)); }
  void RemoveFocus(const Ref<InputBase>& input);
  void ClearFocus() { focused.clear(); }

  void OnCreated() override { *instance_ = this; }

 private:
  static bool Touch(const Ref<InputBase>& input, const engine::Touch& touch, Vec2 point, bool focus);
  void FocusedItems(const engine::Touch& touch, Vec2 point);
  void CheckTouch(const engine::Touch& touch, Vec2 point) const;

  static inline Slot<Ref<InputManager>> instance_;

  // Bits of the physics groups in which CheckTouch looks for a handler.
  int touchInputMask = static_cast<int>(kAllGroups);
  std::vector<Ref<InputBase>> focused;
  Vec2 touchPosition, deltaPosition;
  bool lockTouchListener = false;
};
