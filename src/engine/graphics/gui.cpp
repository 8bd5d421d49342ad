/*
 * Gathers plates and texts while the GUI hooks run, and draws them later from the same list.
 * RunFrame first updates the pointer and starts the list over, then the hooks call the controls,
 * which answer at once from that pointer state and add their items. Draw only reads what was
 * gathered, apart from making layouts that are lacking, so it can be repeated for one frame.
 */
#include "engine/graphics/gui.h"

#include <optional>

#include "engine/core/slot.h"
#include "engine/device/screen.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr Color kPlate{0.1f, 0.1f, 0.12f, 0.75f}, kPressedPlate{0.3f, 0.3f, 0.35f, 0.85f},
    kKnob{0.85f, 0.85f, 0.85f, 1};
constexpr float kOutlineShare = 0.06f;
// A press that moves farther than this scrolls, and is no click.
constexpr float kDragPixels = 12;

// A plate with a text on it. They are kept from frame to frame, so that a text is set only when it changes.
struct Item {
  Rect rect, clip;
  Color plate;
  std::string text;
  TextStyle style;
  std::optional<TextLayout> layout;
};

struct State {
  std::vector<Item> items;
  size_t used = 0;
  Vec2 pointer, moved, pressed_at;
  bool dragged = false;
  std::optional<Rect> scroll_view;
  Vec2 offset;
};

Slot<State> state;

Rect Clip() { return state->scroll_view.value_or(Rect::Between({}, Screen::size())); }
Rect Placed(const Rect& rect) { return Affine::Move(state->offset).Bounds(rect); }
// The clip counts as well, so a control scrolled out of view cannot be pressed.
bool Hits(const Rect& rect, Vec2 point) { return Placed(rect).Contains(point) && Clip().Contains(point); }
// Tests where the press began, not where the pointer is now, so a slider keeps following a pointer
// that has left it.
bool Held(const Rect& rect) { return Input::PointerHeld() && Hits(rect, state->pressed_at); }

void Add(const Rect& rect, Color plate, std::string_view text = {}, const TextStyle& style = {}) {
  if (state->used == state->items.size()) state->items.emplace_back();
  Item& item = state->items[state->used++];
  // Items are matched by their order in the frame. Only the size matters here, not the position,
  // so scrolling keeps the layouts; this must come before the old values are overwritten.
  if (item.text != text || item.style != style || item.rect.size() != rect.size()) item.layout.reset();
  item.rect = Placed(rect);
  item.clip = Clip();
  item.plate = plate;
  item.text = text;
  item.style = style;
}

}  // namespace

void Gui::Label(const Rect& rect, std::string_view text, float font_size) {
  Add(rect, kClear, text, {.size = font_size, .align = TextAlign::TopLeft, .bold = false});
}

bool Gui::Button(const Rect& rect, std::string_view text, float font_size) {
  Add(rect, Held(rect) ? kPressedPlate : kPlate, text, {.size = font_size, .bold = false, .wrap = false});
  return Input::PointerWentUp() && !Input::PointerCanceled() && !state->dragged && Hits(rect, state->pressed_at) &&
         Hits(rect, state->pointer);
}

float Gui::Slider(const Rect& rect, float value, float low, float high) {
  const float knob = std::min(rect.height, rect.width / 2), travel = rect.width - knob;
  // The knob's centre follows the pointer: in a slider of 200 by 20, the knob is 20 and the travel
  // 180, so a pointer 100 from the left gives (100 - 10) / 180 = 0.5.
  if (Held(rect)) value = Lerp(low, high, (state->pointer.x - Placed(rect).x - knob / 2) / travel);
  Add(rect, kPlate);
  Add({rect.x + travel * Clamp01((value - low) / (high - low)), rect.y, knob, rect.height}, kKnob);
  return value;
}

Vec2 Gui::BeginScroll(const Rect& rect, Vec2 scrolled, Vec2 content_size) {
  // Held is asked before the view is set, while `rect` is still in the coordinates outside it.
  // Dragging down moves the content down, which lowers the scroll.
  if (Held(rect)) scrolled -= state->moved;
  // Content 500 high in a view of 200 scrolls from 0 to 300; content that fits stays at 0.
  scrolled = glm::clamp(scrolled, Vec2(), glm::max(content_size - rect.size(), 0.f));
  state->scroll_view = rect;
  state->offset = rect.min() - scrolled;
  return scrolled;
}

void Gui::EndScroll() {
  state->scroll_view.reset();
  state->offset = {};
}

float Gui::LineHeight(float font_size) { return TextLayout::LineHeight({.size = font_size}); }

void Gui::RunFrame() {
  const Vec2 pointer(Input::pointer_position().x, Screen::size().y - Input::pointer_position().y);
  if (Input::PointerWentDown()) {
    // Moving the pointer here too makes `moved` zero on the frame of the press, so that a touch
    // far from the last one does not scroll by the gap.
    state->pressed_at = state->pointer = pointer;
    state->dragged = false;
  }
  state->moved = pointer - std::exchange(state->pointer, pointer);
  if (Distance(pointer, state->pressed_at) > kDragPixels) state->dragged = true;
  state->used = 0;
  // Closes a scroll view that the last frame left open, which would otherwise shift and clip this
  // one.
  EndScroll();
  Lifecycle::Run(Hook::Gui);
}

void Gui::Draw(DrawList& list, const Affine& screen_to_frame) {
  // Turns y up again: on a screen 600 high, 10 from the top becomes 590 before the frame's own
  // transform.
  const Affine from_top = screen_to_frame * Affine::Move({0, Screen::size().y}) * Affine::Scale({1, -1});
  for (Item& item : std::span(state->items).first(state->used)) {
    if (!item.layout) item.layout.emplace(item.text, item.style, Rect::Between({}, item.rect.size()));
    list.PushClip(from_top.Bounds(item.clip));
    list.Fill(from_top, item.rect, item.plate);
    // The text is laid out with y up, so it is flipped back about the plate's lower edge, or it
    // would be upside down.
    list.DrawText(from_top * Affine::Move({item.rect.x, item.rect.max().y}) * Affine::Scale({1, -1}), *item.layout,
                  {.outline = item.style.size * kOutlineShare, .outline_color = kBlack});
    list.PopClip();
  }
}

}  // namespace engine
