/*
 * Turns the touches of a frame into pointer events for the objects on the canvases. SendEvents
 * first follows the presses already held, which may drag, release or click, and then begins new
 * ones. Both steps find what lies under a finger with ObjectAt, which walks the canvases from
 * front to back, and climb from there to the nearest object with a fitting receiver. The presses,
 * the selected object and the on/off switch live in one shared state. Targets uses the same walk
 * and the same hit test, so it agrees with what a real tap would reach.
 */
#include "engine/ui/event_system.h"

#include "engine/core/slot.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/running.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_mask.h"

namespace engine {
namespace {

// Of the screen's height. A small child's tap wanders, and should stay a tap.
constexpr float kDragThreshold = 0.025f;

// A finger that went down on the UI, and the objects that will hear from it.
struct Press {
  int finger = 0;
  Vec2 start{};
  // Each is the touched object or its nearest parent with that kind of receiver, so they may be
  // three different objects, or null. Drag clears clicked and may hand pressed over to dragged.
  Ref<SceneObject> pressed, clicked, dragged;
  bool dragging = false;
};

struct State {
  bool enabled = true;
  Ref<SceneObject> selected;
  // A press stays here from Begin until Follow returns true.
  std::vector<Press> presses;
};

Slot<State> state;

// Starts with the object itself and climbs. Null when neither it nor a parent has a running T, or
// when given null.
template <class T>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && !Running<T>(*object)) object = object->parent();
  return object;
}

template <class Receiver>
void Send(const Ref<SceneObject>& object, void (Receiver::*call)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  // Gathered first: when a button closes its panel, the click sound beside it is still due.
  std::vector<Ref<Component>> receivers;
  // Whether a component runs is asked only here, so one that an earlier receiver switches off
  // still hears this event.
  for (int i = 0; i < object->component_count(); ++i) {
    Component& component = object->component(i);
    if (component.running() && dynamic_cast<Receiver*>(&component)) receivers.emplace_back(component);
  }
  for (const Ref<Component>& each : receivers) {
    // Asked again because an earlier receiver may have destroyed this one.
    if (each) Lifecycle::Guard(*each, "a UI event", [&] { (dynamic_cast<Receiver&>(*each).*call)(event); });
  }
}

// Visits what can be touched from the front to the back, with the part of the screen in which it can.
template <class Visit>
void WalkBackwards(SceneObject& object, const Affine& world_to_screen, const Rect& view, Visit& visit) {
  // Drops the whole branch, so a child's own group cannot make it touchable again.
  if (const CanvasGroup* group = Running<CanvasGroup>(object); group && !group->touchable()) return;
  // Parents are drawn first and children in order, so the last child is in front and the object
  // itself comes after all its children.
  const Affine to_screen = world_to_screen * Affine::Of(object.placement());
  // A flat transform has no inverse, which ObjectAt needs to bring the point into the object's
  // space.
  if (to_screen.flat()) return;
  const UiMask* mask = Running<UiMask>(object);
  // A mask narrows the view for the children only; the object itself is visited with the view it
  // was given.
  const Rect inner = mask ? view.Intersection(to_screen.Bounds(mask->rect().area())) : view;
  for (int i = object.child_count() - 1; i >= 0; --i) {
    SceneObject& child = object.child(i);
    // A canvas below another is not entered here, since FrontToBack lists it in its own place in
    // the order.
    if (child.active() && !child.Get<Canvas>()) WalkBackwards(child, world_to_screen, inner, visit);
  }
  visit(object, to_screen, view);
}

template <class Visit>
void WalkCanvases(Visit visit) {
  const Rect screen = Rect::Between({}, Screen::size());
  for (Canvas* canvas : Canvas::FrontToBack()) WalkBackwards(canvas->object(), canvas->WorldToScreen(), screen, visit);
}

// Where the object itself catches touches, in its own space.
std::optional<Rect> SolidArea(const SceneObject& object) {
  // A control catches touches on its whole rectangle, even when it is locked or its graphic is not
  // touchable.
  if (const UiControl* control = Running<UiControl>(object)) return control->rect().area();
  const UiGraphic* graphic = Running<UiGraphic>(object);
  return graphic && graphic->touchable() ? std::optional(graphic->rect().area()) : std::nullopt;
}

void Begin(const Touch& touch) {
  const Ref<SceneObject> hit = EventSystem::ObjectAt(touch.position);
  // Set before the test for a hit, so that a press on empty space clears the selection too.
  state->selected = NearestWith<UiControl>(hit);
  if (!hit) return;
  const Press press{touch.finger, touch.position, NearestWith<PressReceiver>(hit), NearestWith<ClickReceiver>(hit),
                    NearestWith<DragReceiver>(hit)};
  state->presses.push_back(press);
  Send(press.pressed, &PressReceiver::OnPointerPress, {touch.position});
}

void Drag(Press& press, const Touch& touch) {
  PointerEvent event{touch.position, touch.delta};
  if (!press.dragging) {
    // On a screen 1080 pixels high the finger must move 27 pixels before it drags.
    if (Distance(touch.position, press.start) < kDragThreshold * Screen::size().y) return;
    press.dragging = true;
    // A drag never ends in a click, even if the finger returns to where it began.
    press.clicked = nullptr;
    // The first drag event carries the whole way from the start, so the distance spent below the
    // threshold is not lost.
    event.delta = touch.position - press.start;
    if (press.pressed != press.dragged) {
      // The drag takes the press over. With a button inside a dragged panel, the button is
      // released without a click and the panel is pressed in its place.
      Send(std::exchange(press.pressed, press.dragged), &PressReceiver::OnPointerRelease, event);
      Send(press.pressed, &PressReceiver::OnPointerPress, event);
    }
  }
  Send(press.dragged, &DragReceiver::OnPointerDrag, event);
}

// True once the press is over.
bool Follow(Press& press) {
  const auto touches = Input::touches();
  const auto touch = std::ranges::find(touches, press.finger, &Touch::finger);
  // A touch that has just begun under the same finger number is a new one, so the old press counts
  // as lost.
  const bool lost = !state->enabled || touch == touches.end() || touch->phase == TouchPhase::Began;
  if (!lost && touch->phase != TouchPhase::Ended) {
    if (press.dragged) Drag(press, *touch);
    return false;
  }

  // A lost press has no touch to ask for a position, so it is released where it began.
  const PointerEvent event{lost ? press.start : touch->position};
  const bool clicks =
      !lost && !touch->canceled && NearestWith<ClickReceiver>(EventSystem::ObjectAt(event.position)) == press.clicked;
  // The release goes out before the click, so a control is no longer held when its click runs.
  Send(press.pressed, &PressReceiver::OnPointerRelease, event);
  if (clicks) Send(press.clicked, &ClickReceiver::OnPointerClick, event);
  return true;
}

}  // namespace

bool EventSystem::enabled() { return state->enabled; }
// Nothing is released at once; the next SendEvents lets go of the held presses.
void EventSystem::set_enabled(bool enabled) { state->enabled = enabled; }
Ref<SceneObject> EventSystem::selected() { return state->selected; }
void EventSystem::set_selected(Ref<SceneObject> object) { state->selected = std::move(object); }

Ref<SceneObject> EventSystem::ObjectAt(Vec2 point) {
  Ref<SceneObject> under, beside;
  float least_distance = INFINITY;
  WalkCanvases([&](SceneObject& object, const Affine& to_screen, const Rect& view) {
    // The walk runs from the front, so the first solid hit wins and whatever lies behind it is
    // ignored.
    if (under || !view.Contains(point)) return;
    const Vec2 local = to_screen.Inverse()(point);
    const UiControl* control = Running<UiControl>(object);
    if (const auto area = SolidArea(object); area && area->Contains(local)) {
      under = object;
    } else if (control && control->hit_area().Contains(local)) {
      const float distance = Distance(point, to_screen(control->hit_area().center()));
      // Of several controls near the point, the one whose centre is closest wins: 60 pixels away
      // beats 90. On a tie the one in front stays.
      if (distance < least_distance) beside = object;
      least_distance = std::min(distance, least_distance);
    }
  });
  // A near control wins over a plain graphic, such as a panel's background, but not over a solid
  // hit that belongs to a control.
  return beside && !NearestWith<UiControl>(under) ? beside : under;
}

bool EventSystem::IsPointerOverUi() { return Input::pointer_present() && ObjectAt(Input::pointer_position()); }

std::vector<EventSystem::Target> EventSystem::Targets() {
  std::vector<Target> targets;
  if (!state->enabled) return targets;
  WalkCanvases([&](SceneObject& object, const Affine& to_screen, const Rect& view) {
    const UiControl* control = Running<UiControl>(object);
    const Ref<UiRect> rect = object.Get<UiRect>();
    // A control must be usable. Anything else needs a rectangle and a running receiver of clicks.
    if (control ? !control->usable() : !rect || !Running<ClickReceiver>(object)) return;
    const Rect box = view.Intersection(to_screen.Bounds(control ? control->hit_area() : rect->area()));
    if (!box.empty()) targets.push_back({object, box});
  });
  // Tested after the walk, because ObjectAt calls FrontToBack again, and its list holds only until
  // the next call. A target stays if a touch at its box's centre leads to it, directly or through
  // a child such as a label.
  std::erase_if(targets, [](const Target& target) {
    const Ref<SceneObject> hit = ObjectAt(target.box.center());
    return NearestWith<UiControl>(hit) != target.object && NearestWith<ClickReceiver>(hit) != target.object;
  });
  return targets;
}

void EventSystem::SendEvents() {
  std::vector<Press>& presses = state->presses;
  // Held presses go first. A press begun before this loop would find its touch still in the Began
  // phase and be dropped as lost.
  for (auto press = presses.begin(); press != presses.end();) press = Follow(*press) ? presses.erase(press) : press + 1;
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began && state->enabled) Begin(touch);
  }
}

}  // namespace engine
