#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Data;
class Reading;

// The area of an object that can be touched, or that notices others entering it (see docs/physics.md).
// Unless it is given a box, it follows the object's sprite, or else the sprites below it.
class BoxCollider final : public Component {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  // In the object's own space.
  Rect box() const;
  void set_size(Vec2 size) { size_ = size; }
  void set_offset(Vec2 offset) { offset_ = offset; }
  // The upright box around it in the world, grown to its least size.
  Rect WorldBounds() const;

  // How far a point lies outside the box itself: 0 inside, more in the margin that the least size adds, nothing beyond.
  std::optional<float> Reach(Vec2 point) const;
  bool InFrontOf(const BoxCollider& other) const;

  bool has_least_size() const { return min_size_ != Vec2(0); }
  bool trigger() const { return trigger_; }
  void set_trigger(bool trigger) { trigger_ = trigger; }
  // From 0 to 31.
  int group() const { return group_; }

  void OnLoaded() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics;

  // The box of an element of the drawing, in the object's own space.
  struct Element {
    static Element Read(const Data& id, const Reading& reading);
    Rect box;
  };

  // Sends OnTriggerEnter for each collider that was not inside at the last step.
  void NoticeArrivals();

  std::optional<Element> element_;
  std::optional<Vec2> size_;
  Vec2 offset_{}, min_size_{};
  int group_ = 0;
  bool trigger_ = false;

  std::vector<Ref<BoxCollider>> inside_;
};

}  // namespace engine
