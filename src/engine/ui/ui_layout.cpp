/*
 * Places the active children that have a UiRect in a row or column. Arrange measures them in one
 * pass and covers each one's part in a second, which replaces their own anchors, position and
 * size.
 */
#include "engine/ui/ui_layout.h"

namespace engine {

void UiLayout::Describe(Schema<UiLayout>& schema) {
  schema.Field("direction", &UiLayout::direction_);
  schema.Field("spacing", &UiLayout::spacing_);
  schema.Field("padding", &UiLayout::padding_);
  schema.Field("stretch", &UiLayout::stretch_);
}

template <class Visit>
void UiLayout::ForEachItem(Visit visit) const {
  for (int i = 0; i < object().child_count(); ++i) {
    const SceneObject& child = object().child(i);
    if (const Ref<UiRect> item = child.Get<UiRect>(); item && child.active()) visit(*item);
  }
}

void UiLayout::Arrange(Vec2 size) const {
  const int axis = direction_ == Direction::Row ? 0 : 1;
  float count = 0, length = 0;
  ForEachItem([&](const UiRect& item) {
    ++count;
    length += item.size()[axis];
  });
  // Nothing to place, and the share below divides by the count.
  if (count == 0) return;

  const float gaps = spacing_ * (count - 1);
  Vec2 share = size - 2 * padding_;
  // Two stretched children in a row 320 wide, with padding 10 and spacing 20, get 140 each and
  // have their centres at 80 and 240.
  share[axis] = std::max(0.f, share[axis] - gaps) / count;
  // Goes negative when the children are too long, so they stick out equally at both ends.
  float along = stretch_ ? padding_ : (size[axis] - length - gaps) / 2;
  ForEachItem([&](UiRect& item) {
    const Vec2 extent = stretch_ ? share : item.size();
    Vec2 center = size / 2.f;
    center[axis] = along + extent[axis] / 2;
    // Heights run upwards, so a column is flipped to put its first child on top.
    if (direction_ == Direction::Column) center.y = size.y - center.y;
    item.Cover(Rect::Around(center, extent));
    along += extent[axis] + spacing_;
  });
}

}  // namespace engine
