#pragma once

#include <optional>

#include "engine/scene/schema.h"

namespace engine {

// The part of its parent that a rectangle is pinned to, as fractions from the lower left: a point, a line or an area.
struct Anchors {
  Vec2 min{0.5f}, max{0.5f};

  // A name such as TopLeft or Fill, [x, y], or [min x, min y, max x, max y].
  static Anchors Read(const Data& data, const Reading& reading);
  bool operator==(const Anchors&) const = default;
};

inline constexpr Anchors kFillParent{Vec2(0), Vec2(1)};

// A rectangle laid out inside its parent's. The object stands at the pivot, and moving the object moves the rectangle.
class UiRect final : public Component {
 public:
  static void Describe(Schema<UiRect>& schema);

  Anchors anchors() const { return anchors_; }
  void set_anchors(Anchors anchors);
  // As fractions of the rectangle.
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 pivot);
  // From the anchors to the pivot.
  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 position);
  // How much larger it is than the space between its anchors; with the anchors in one point, simply its size.
  Vec2 size_delta() const;
  void set_size_delta(Vec2 size);

  Vec2 size() const { return area().size(); }
  // In the object's own space, around the pivot.
  Rect area() const { return AreaWithin(ParentArea()); }

  // Takes exactly this part of the parent, measured from the parent's lower left corner.
  void Cover(const Rect& part);

  // Puts this rectangle and those below it in their places. Setters do so at once, and the canvas once a frame.
  void LayOut(Among among = Among::All);

  void OnCreated() override { LayOut(); }

 private:
  Rect ParentArea() const;
  Rect AreaWithin(const Rect& parent_area) const;
  void PlaceWithin(const Rect& parent_area);
  static void LayOutChildren(SceneObject& object, const Rect& area, Among among);

  Anchors anchors_;
  Vec2 pivot_{0.5f};
  Vec2 anchored_position_{};
  std::optional<Vec2> size_delta_;
  Vec2 placed_at_{};  // The local position last written. What the object has moved from it since is kept.
};

// The base of the components that fill a rectangle. The object gets a UiRect if it has none.
class UiElement : public Component {
 public:
  UiRect& rect() const { return *object().GetOrAdd<UiRect>(); }

  void OnLoaded() override { rect(); }
  void OnCreated() override { rect(); }
};

}  // namespace engine
