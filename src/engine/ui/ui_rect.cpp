/*
 * Works out each rectangle from its parent's area, its anchors and its size, and writes the result
 * as the object's local position. LayOut starts at one rectangle and hands areas down the tree,
 * while area() climbs through the parents each time it is asked. Any movement of the object since
 * the last placing is kept as part of the anchored position.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

constexpr Vec2 kPlainSize{100};

// The nine points, row by row, and then the whole parent.
enum class Pin { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill };

}  // namespace

Anchors Anchors::Read(const Data& data, const Reading&) {
  if (data.is_text()) {
    const Pin pin = ReadAs<Pin>(data);
    if (pin == Pin::Fill) return kFillParent;
    // Relies on the order of the names in Pin. TopRight is 2, so row 0 and column 2, which gives
    // (1, 1); rows count from the top but heights from the bottom.
    const int row = static_cast<int>(pin) / 3, column = static_cast<int>(pin) % 3;
    const Vec2 point = Vec2(column, 2 - row) / 2.f;
    return {point, point};
  }
  if (data.items().size() == 2) return {ReadAs<Vec2>(data), ReadAs<Vec2>(data)};
  const Vec4 corners = ReadAs<Vec4>(data);
  return {{corners.x, corners.y}, {corners.z, corners.w}};
}

void UiRect::Describe(Schema<UiRect>& schema) {
  schema.Field("pin", &UiRect::anchors_);
  schema.Field("pivot", &UiRect::pivot_);
  schema.Field("at", &UiRect::anchored_position_);
  schema.Field("size", &UiRect::size_delta_);
  schema.Copied(&UiRect::placed_at_);
}

void UiRect::set_anchors(Anchors anchors) {
  anchors_ = anchors;
  LayOut();
}

void UiRect::set_pivot(Vec2 pivot) {
  pivot_ = pivot;
  LayOut();
}

// If the object was placed at x 110 and now stands at 115, a stored 10 reads as 15.
Vec2 UiRect::anchored_position() const { return anchored_position_ + (Vec2(object().local_position()) - placed_at_); }

void UiRect::set_anchored_position(Vec2 position) {
  anchored_position_ = position;
  // Forgets earlier movement, which PlaceWithin would otherwise add to the new position.
  placed_at_ = object().local_position();
  LayOut();
}

Vec2 UiRect::size_delta() const {
  if (size_delta_) return *size_delta_;
  const Ref<UiImage> image = Get<UiImage>();
  const Vec2 natural = image && image->sprite() ? image->sprite().pixel_size() : kPlainSize;
  // Decided for each axis: without a size of its own, the rectangle takes the natural size where
  // its anchors meet, and fills the space between them where they do not.
  return {anchors_.min.x == anchors_.max.x ? natural.x : 0, anchors_.min.y == anchors_.max.y ? natural.y : 0};
}

void UiRect::set_size_delta(Vec2 size) {
  size_delta_ = size;
  LayOut();
}

void UiRect::Cover(const Rect& part) {
  // With both anchors in the parent's lower left corner, the size and position below are plain
  // distances from it.
  anchors_ = {Vec2(0), Vec2(0)};
  size_delta_ = part.size();
  anchored_position_ = part.min() + part.size() * pivot_;
  placed_at_ = object().local_position();
  PlaceWithin(ParentArea());
}

void UiRect::LayOut(Among among) {
  const Rect outer = ParentArea();
  // A rectangle on a canvas's own object is not moved, only what lies below it.
  if (!Get<Canvas>()) PlaceWithin(outer);
  LayOutChildren(object(), AreaWithin(outer), among);
}

Rect UiRect::ParentArea() const {
  const Ref<SceneObject> parent = object().parent();
  const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
  // Without a parent rectangle the area is empty, so the size is just the size delta.
  return rect ? rect->area() : Rect{};
}

Rect UiRect::AreaWithin(const Rect& parent_area) const {
  // Anchors from 0 to 1 in a parent 400 wide, with a size delta of -40, give 360; a pivot of 0.5
  // sets it from -180 to 180.
  const Vec2 extent = parent_area.size() * (anchors_.max - anchors_.min) + size_delta();
  return {-pivot_.x * extent.x, -pivot_.y * extent.y, extent.x, extent.y};
}

void UiRect::PlaceWithin(const Rect& parent_area) {
  // Must come before placed_at_ is overwritten, or the object's own movement would be lost.
  anchored_position_ = anchored_position();
  const Vec2 anchor = anchors_.min + (anchors_.max - anchors_.min) * pivot_;
  placed_at_ = parent_area.min() + parent_area.size() * anchor + anchored_position_;
  object().set_local_position(Vec3(placed_at_, object().local_position().z));
}

void UiRect::LayOutChildren(SceneObject& object, const Rect& area, Among among) {
  if (object.child_count() == 0) return;
  // Runs before the loop, which then places the children by the anchors that the layout has just
  // given them.
  if (const Ref<UiLayout> layout = object.Get<UiLayout>(); layout && layout->enabled()) layout->Arrange(area.size());
  for (int i = 0; i < object.child_count(); ++i) {
    SceneObject& child = object.child(i);
    if ((among == Among::Active && !child.active()) || child.Get<Canvas>()) continue;
    const Ref<UiRect> rect = child.Get<UiRect>();
    if (rect) rect->PlaceWithin(area);
    // A child without a rectangle passes on an empty area, so those below it are placed about its
    // origin.
    LayOutChildren(child, rect ? rect->AreaWithin(area) : Rect{}, among);
  }
}

}  // namespace engine
