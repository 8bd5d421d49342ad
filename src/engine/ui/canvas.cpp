/*
 * Lays out, draws and orders canvases, and converts between screen points and an object's own
 * coordinates. LayOut fits a canvas that is not in world space to the screen, and Draw then walks
 * its objects from parent to child, passing transform and tint down. Enabled canvases stand in a
 * Roster, from which LayOutAll and FrontToBack take them. Both the layout and the conversions rest
 * on WorldToScreen, which is the identity for an overlay and the main camera's transform
 * otherwise.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/running.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_mask.h"

namespace engine {
namespace {

// So that other components find their rectangles in place.
constexpr int kExecutionOrder = -40;

// With no canvas above the object, world coordinates are taken as screen coordinates.
Affine LocalToScreen(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetAbove<Canvas>();
  return (canvas ? canvas->WorldToScreen() : Affine()) * Affine::Of(object.placement());
}

// The transform and the tint are passed by value, so what an object changes reaches its
// descendants but not its siblings.
void DrawTree(SceneObject& object, DrawList& list, Affine world_to_screen, Color tint) {
  if (const auto* group = Running<CanvasGroup>(object)) tint.a *= group->alpha();
  if (const auto* control = Running<UiControl>(object)) {
    const Vec2 center = object.placement().Point(control->rect().area().center());
    // Read from the right: move the center to the origin, scale, move back. With the center at x
    // 100 and a scale of 0.9, a point at 110 goes to 109.
    world_to_screen =
        world_to_screen * Affine::Move(center) * Affine::Scale(Vec2(control->drawn_scale())) * Affine::Move(-center);
    tint = tint * control->tint();
  }
  const Affine to_screen = world_to_screen * Affine::Of(object.placement());
  // Leaves out the whole subtree. It comes before PushClip, so each clip pushed is also popped.
  if (tint.a <= 0 || to_screen.flat()) return;

  // Drawn before the clip is pushed, so a mask clips the object's children but not its own
  // graphic, and the children land on top.
  if (auto* graphic = Running<UiGraphic>(object)) graphic->Draw(list, to_screen, tint);
  const auto* mask = Running<UiMask>(object);
  if (mask) list.PushClip(to_screen.Bounds(mask->rect().area()));
  for (int i = 0; i < object.child_count(); ++i) {
    SceneObject& child = object.child(i);
    // A child with a Canvas of its own is left to that canvas's Draw, or it would be drawn twice.
    if (child.active() && !child.Get<Canvas>()) DrawTree(child, list, world_to_screen, tint);
  }
  if (mask) list.PopClip();
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Inherit<Visual>();
  schema.Field("space", &Canvas::space_);
  schema.Field("referenceSize", &Canvas::reference_size_);
  schema.ExecutionOrder(kExecutionOrder);
}

void Canvas::set_space(Space space) {
  space_ = space;
  LayOut(Among::All);
}

void Canvas::set_reference_size(Vec2 size) {
  reference_size_ = size;
  LayOut(Among::All);
}

Affine Canvas::WorldToScreen() const {
  if (overlay()) return {};
  const Ref<Camera> camera = Camera::main();
  // With no main camera the result is a flat transform, which has no inverse. ScreenToLocal and
  // LayOut therefore test for it before they invert.
  return camera ? camera->world_to_screen() : Affine::Scale({});
}

Vec2 Canvas::ScreenToLocal(const SceneObject& object, Vec2 point) {
  const Affine to_screen = LocalToScreen(object);
  return to_screen.flat() ? Vec2{} : to_screen.Inverse()(point);
}

Rect Canvas::ScreenBox(const SceneObject& object) {
  const Ref<UiRect> rect = object.Get<UiRect>();
  return LocalToScreen(object).Bounds(rect ? rect->area() : Rect{});
}

std::span<Canvas* const> Canvas::FrontToBack() {
  // The vector is reused, so the span holds only until the next call.
  static Slot<std::vector<Canvas*>> sorted;
  sorted->clear();
  Roster<Canvas>::ForEach([](Canvas& canvas) { sorted->push_back(&canvas); });
  std::ranges::sort(*sorted, [](const Canvas* a, const Canvas* b) { return b->IsBehind(*a); });
  return *sorted;
}

void Canvas::LayOutAll() {
  Roster<Canvas>::ForEach([](Canvas& canvas) { canvas.LayOut(Among::Active); });
}

void Canvas::Draw(DrawList& list, const Affine& world_to_screen) { DrawTree(object(), list, world_to_screen, kWhite); }

void Canvas::OnLoaded() {
  // LayOut divides by this size.
  if (reference_size_.x <= 0 || reference_size_.y <= 0) throw std::invalid_argument("referenceSize must be positive");
  object().GetOrAdd<UiRect>();
}

void Canvas::OnEnabled() {
  Visual::OnEnabled();
  Roster<Canvas>::Join(*this);
  LayOut(Among::All);
}

void Canvas::OnDisabled() {
  Visual::OnDisabled();
  Roster<Canvas>::Leave(*this);
}

void Canvas::LayOut(Among among) {
  UiRect& rect = *object().GetOrAdd<UiRect>();
  const Vec2 screen = Screen::size();
  // An empty screen would give zero pixels per unit, and the size below divides by that.
  if (space_ == Space::World || screen.x <= 0 || screen.y <= 0) return rect.LayOut(among);

  const Vec2 room = screen / reference_size_;
  // The smaller ratio lets the whole reference area fit. A 1920x1080 screen with a reference of
  // 800x600 gives 2.4 and 1.8, so 1.8 is used and the canvas becomes about 1066.7x600 units.
  const float pixels_per_unit = std::min(room.x, room.y);
  if (const Affine to_screen = WorldToScreen(); !to_screen.flat()) {
    const Affine to_world = to_screen.Inverse();
    const Ref<SceneObject> parent = object().parent();
    // World units per pixel times pixels per canvas unit gives the world scale, and dividing by
    // the parent's scale makes it local. At 100 pixels per world unit and 1.8 pixels per canvas
    // unit, that is 0.018 under an unscaled parent.
    object().set_local_scale(to_world.stretch().y * pixels_per_unit / (parent ? parent->scale().y : 1));
    // Puts the pivot at the same fraction of the screen: a pivot of (0.5, 0.5) lands on its
    // center.
    object().set_xy(to_world(screen * rect.pivot()));
  }
  if (const Vec2 size = screen / pixels_per_unit; size != rect.size_delta()) rect.set_size_delta(size);
  // Comes last, so that the layout works with the new scale, position and size.
  rect.LayOut(among);
}

}  // namespace engine
