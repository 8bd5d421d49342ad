/*
 * Works out the area that an object covers, and uses it to test points, to rank colliders by depth
 * and to notice arrivals. The box comes from a given size, a drawing's element or the object's
 * sprites. It is worked out at each call, so it follows changes to the picture and the placement.
 * NoticeArrivals remembers who is inside, so that each entry is reported once.
 */
#include "engine/physics/box_collider.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/drawing.h"
#include "engine/graphics/sprite_view.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr int kGroups = 32;

// A view without a sprite counts as none, so callers can use the sprite without a check.
const SpriteView* ShownOn(const SceneObject& object) {
  const SpriteView* view = object.Get<SpriteView>().get();
  return view && view->sprite() ? view : nullptr;
}

// What has a collider of its own is not part of its parent's picture.
template <class Visit>
void ForEachViewBelow(const SceneObject& object, const Affine& to_top, Visit& visit) {
  for (int i = 0; i < object.child_count(); ++i) {
    const SceneObject& child = object.child(i);
    // Skipping a child here also skips everything below it.
    if (!child.active() || child.Get<BoxCollider>()) continue;
    const Quat turn = child.local_rotation();
    const Vec3 scale = child.local_scale();
    // The child's x and y axes, scaled, turned and then flattened onto the plane. With to_top on
    // the left, the child's space leads straight to that of the top object.
    const Affine placed = to_top * Affine{Vec2(turn * Vec3(scale.x, 0, 0)), Vec2(turn * Vec3(0, scale.y, 0)),
                                          Vec2(child.local_position())};
    if (const SpriteView* view = ShownOn(child); view && view->enabled()) visit(*view, placed);
    // A missing or disabled view leaves out only its own sprite, and the children below it are
    // still visited.
    ForEachViewBelow(child, placed, visit);
  }
}

// The sprites that make an object's picture, each with its place in the object's space.
template <class Visit>
void ForEachView(const SceneObject& object, Visit visit) {
  // An object with a sprite of its own is measured by that alone, even while its view is disabled.
  // Its children then add nothing.
  if (const SpriteView* own = ShownOn(object)) return visit(*own, Affine{});
  ForEachViewBelow(object, Affine{}, visit);
}

Rect PictureBox(const SceneObject& object) {
  std::optional<Rect> box;
  ForEachView(object, [&](const SpriteView& view, const Affine& placed) {
    const Rect part = placed.Bounds(view.sprite().bounds());
    box = box ? box->Union(part) : part;
  });
  // Without any sprite the box is a unit square around the object.
  return box.value_or(Rect::Around({}, Vec2(1)));
}

const SpriteView* FrontView(const SceneObject& object) {
  const SpriteView* front = nullptr;
  ForEachView(object, [&](const SpriteView& view, const Affine&) {
    if (!front || front->IsBehind(view)) front = &view;
  });
  return front;
}

float Area(const Rect& rect) { return rect.width * rect.height; }

// Bounds of 0.2 by 3 with a least size of 1 by 1 become 1 by 3 around the same centre.
Rect Grown(const Rect& bounds, Vec2 least) {
  // Something shrunk to nothing is hidden, and not merely small.
  return bounds.empty() ? bounds : Rect::Around(bounds.center(), glm::max(bounds.size(), least));
}

}  // namespace

BoxCollider::Element BoxCollider::Element::Read(const Data& id, const Reading& reading) {
  if (reading.drawing().empty()) id.Fail(fmt::format("\"{}\" needs a drawing", id.text()));
  const std::optional<Rect> box = Drawing::Load(reading.drawing()).Box(id.text());
  if (!box) id.Fail(fmt::format("{} has no element \"{}\"", reading.drawing(), id.text()));
  // Stored relative to the reading's place: a centre at (5, 3) with the place at (4, 1) becomes
  // (1, 2).
  return {Rect::Around(box->center() - reading.place(), box->size())};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Field("element", &BoxCollider::element_);
  schema.Field("size", &BoxCollider::size_);
  schema.Field("offset", &BoxCollider::offset_);
  schema.Field("minSize", &BoxCollider::min_size_);
  schema.Field("trigger", &BoxCollider::trigger_);
  schema.Field("group", &BoxCollider::group_);
}

Rect BoxCollider::box() const {
  // With a size, the offset is the centre itself. In the other cases it shifts the centre of the
  // element or the picture.
  if (size_) return Rect::Around(offset_, *size_);
  const Rect box = element_ ? element_->box : PictureBox(object());
  return Rect::Around(box.center() + offset_, box.size());
}

Rect BoxCollider::WorldBounds() const { return Grown(object().placement().Bounds(box()), min_size_); }

// Gives 0 for a point in the box itself, the distance to the box for one that only the least size
// takes in, and nothing for a miss. A caller can thus prefer a direct hit to a near one.
std::optional<float> BoxCollider::Reach(Vec2 point) const {
  const Rect local = box();
  const Affine to_world = Affine::Of(object().placement());
  // A placement squashed flat has no inverse, so no point can be brought into its space.
  if (to_world.flat()) return std::nullopt;
  const Vec2 local_point = to_world.Inverse()(point);
  if (local.Contains(local_point)) return 0;
  if (!has_least_size() || !Grown(to_world.Bounds(local), min_size_).Contains(point)) return std::nullopt;
  // The nearest point is found by clamping in the object's space, but the distance is in world
  // units. For an unscaled box that ends at x = 1, a point at x = 1.3 level with it gives 0.3.
  return Distance(point, to_world(glm::clamp(local_point, local.min(), local.max())));
}

bool BoxCollider::InFrontOf(const BoxCollider& other) const {
  const SpriteView *mine = FrontView(object()), *theirs = FrontView(other.object());
  if (mine && theirs) return theirs->IsBehind(*mine);
  // Exactly one of the two shows a sprite here, and that one is in front.
  if (mine || theirs) return mine != nullptr;
  const float z = object().position().z, their_z = other.object().position().z;
  // Without sprites the smaller z is in front, and at equal z the smaller area, so that a small
  // collider on a large one can be reached.
  return z != their_z ? z < their_z : Area(WorldBounds()) < Area(other.WorldBounds());
}

void BoxCollider::OnLoaded() {
  if (group_ < 0 || group_ >= kGroups) throw std::out_of_range("a collider's group is from 0 to 31");
  if (element_ && size_) throw std::invalid_argument("a collider has an element or a size, not both");
}

void BoxCollider::OnEnabled() { Roster<BoxCollider>::Join(*this); }

void BoxCollider::OnDisabled() {
  Roster<BoxCollider>::Leave(*this);
  // Whatever still overlaps when the collider is enabled again will count as a new arrival.
  inside_.clear();
}

void BoxCollider::NoticeArrivals() {
  const Rect area = WorldBounds();
  // Those that have gone are forgotten first, so that they are reported again if they come back.
  // The check for a dead reference must precede the others, which use it.
  std::erase_if(inside_, [&](const Ref<BoxCollider>& other) {
    return !other || !other->running() || !other->WorldBounds().Overlaps(area);
  });
  Roster<BoxCollider>::ForEach([&](BoxCollider& other) {
    // running() is asked anew for each collider, because the handler of an earlier arrival may
    // have stopped this one. Other triggers never count as arrivals.
    if (!running() || other.trigger_ || !other.WorldBounds().Overlaps(area)) return;
    if (std::ranges::any_of(inside_, [&](const Ref<BoxCollider>& known) { return known.get() == &other; })) return;
    // Noted before the message goes out, so that if a handler leads to OnDisabled, the clearing
    // there covers this entry too.
    inside_.emplace_back(other);
    Lifecycle::Send(object(), "OnTriggerEnter",
                    [&](Component& component) { component.OnTriggerEnter(other.object()); });
  });
}

}  // namespace engine
