/*
 * Gathers what the host reports and shows it to the game one frame at a time. Touch events queue
 * up in the tracker, while hover, keys, typed text and the right button collect in `next`.
 * BeginFrame moves both into the part of the state that Input's getters read, so their answers
 * hold still between two calls of it.
 */
#include "engine/input/input.h"

#include <bitset>
#include <stdexcept>
#include <string>

#include "engine/core/slot.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "engine/input/touch_tracker.h"

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::F12) + 1>;

struct InputState {
  TouchTracker tracker;
  Vec2 pointer{0};
  bool mouse_over = false;
  bool right_button_went_down = false;
  KeySet keys_went_down, keys_held;
  std::string typed;

  // What has come since this frame began.
  struct {
    std::optional<Vec2> hover;
    bool mouse_over = false;
    bool right_button = false;
    // keys_pressed is emptied at each frame, while keys_down lasts until the key's release or a
    // loss of focus.
    KeySet keys_pressed, keys_down;
    std::string typed;
  } next;
};

Slot<InputState> state;

// A touch on a bar counts as one at the picture's edge, so it never reaches what lies outside the view.
Vec2 ToPicture(Vec2 window_position) {
  constexpr float kJustInside = 0.01f;
  const Vec2 position = Screen::FromWindow(window_position);
  // Just short of the full size, so that a touch on the far edge still falls inside: in a picture
  // 800 wide, x ends at 799.99.
  const Vec2 most = Screen::size() - kJustInside;
  return {std::clamp(position.x, 0.f, most.x), std::clamp(position.y, 0.f, most.y)};
}

bool FirstTouchIs(TouchPhase phase) { return Input::touch_count() > 0 && Input::touch(0).phase == phase; }

}  // namespace

std::span<const Touch> Input::touches() { return state->tracker.touches(); }
int Input::touch_count() { return static_cast<int>(touches().size()); }

const Touch& Input::touch(int index) {
  if (index < 0 || index >= touch_count()) throw std::out_of_range("there is no such touch");
  return touches()[index];
}

Vec2 Input::pointer_position() { return state->pointer; }
bool Input::pointer_present() { return state->mouse_over || touch_count() > 0; }
bool Input::PointerWentDown() { return FirstTouchIs(TouchPhase::Began); }
// A touch that has ended stays in the list for one frame, so a count above zero alone does not
// mean that it is held.
bool Input::PointerHeld() { return touch_count() > 0 && !PointerWentUp(); }
bool Input::PointerWentUp() { return FirstTouchIs(TouchPhase::Ended); }
bool Input::PointerCanceled() { return PointerWentUp() && touch(0).canceled; }
bool Input::RightButtonWentDown() { return state->right_button_went_down; }

bool Input::KeyWentDown(Key key) { return state->keys_went_down.test(static_cast<size_t>(key)); }
bool Input::KeyHeld(Key key) { return state->keys_held.test(static_cast<size_t>(key)); }
std::string_view Input::typed_text() { return state->typed; }

void InputFeed::Press(int finger, Vec2 position) { state->tracker.Press(finger, ToPicture(position)); }
void InputFeed::Move(int finger, Vec2 position) { state->tracker.Move(finger, ToPicture(position)); }
void InputFeed::Release(int finger) { state->tracker.Release(finger); }
void InputFeed::Cancel(int finger) { state->tracker.Cancel(finger); }

void InputFeed::Hover(Vec2 position) {
  state->next.hover = ToPicture(position);
  state->next.mouse_over = true;
}

void InputFeed::EndHover() { state->next.mouse_over = false; }
void InputFeed::PressRightButton() { state->next.right_button = true; }

void InputFeed::PressKey(Key key) {
  // These two come before the platform check, so text fields get them on a tablet as well, and
  // once more for each repeat of the keyboard.
  if (key == Key::Backspace) Type("\b");
  if (key == Key::Return) Type("\n");
  if (key != Key::Escape && !Device::is_editor()) return;

  const auto index = static_cast<size_t>(key);
  // A repeat finds its key still in keys_down, and so it is not a second press.
  if (!state->next.keys_down.test(index)) state->next.keys_pressed.set(index);
  state->next.keys_down.set(index);
}

void InputFeed::ReleaseKey(Key key) { state->next.keys_down.reset(static_cast<size_t>(key)); }
void InputFeed::Type(std::string_view text) { state->next.typed += text; }

void InputFeed::LoseFocus() {
  // This only queues the cancelling, so the touches are seen to end in a later BeginFrame. A key
  // press that is already in keys_pressed is still reported for one frame.
  state->tracker.CancelAll();
  state->next.keys_down.reset();
  EndHover();
}

void InputFeed::BeginFrame(float real_seconds) {
  InputState& input = *state;
  // The tracker goes first, because the pointer below takes the first touch's position in the new
  // frame.
  input.tracker.BeginFrame(real_seconds);
  if (Input::touch_count() > 0) {
    input.pointer = Input::touch(0).position;
  } else if (input.next.hover) {
    // A touch takes precedence over the hover. With neither, the pointer stays where it last was.
    input.pointer = *std::exchange(input.next.hover, std::nullopt);
  }
  input.mouse_over = input.next.mouse_over;
  input.right_button_went_down = std::exchange(input.next.right_button, false);

  // However briefly a key was down, it is held for one frame.
  input.keys_went_down = std::exchange(input.next.keys_pressed, {});
  input.keys_held = input.next.keys_down | input.keys_went_down;
  // The swap hands over the new text and brings back that of the last frame, which is then
  // cleared. A view from typed_text is therefore good only until this point.
  input.typed.swap(input.next.typed);
  input.next.typed.clear();
}

}  // namespace engine
