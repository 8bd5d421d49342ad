#pragma once

#include "engine/graphics/affine.h"
#include "engine/graphics/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// A component that is drawn. Visuals go back to front by layer, then order, then z (the largest first), then age.
// A class that overrides OnEnabled or OnDisabled calls these too.
class Visual : public Component {
 public:
  static void Describe(Schema<Visual>& schema);

  SortingLayer layer() const { return layer_; }
  void set_layer(SortingLayer layer) { layer_ = layer; }
  void set_layer(std::string_view name) { layer_ = SortingLayer::Named(name); }
  int order() const { return order_; }
  void set_order(int order) { order_ = order; }

  bool IsBehind(const Visual& other) const;

  // An overlay lies above all that the camera sees, needs no camera, and its world is the screen's pixels.
  virtual bool overlay() const { return false; }
  // Must change nothing that the game can notice: with drawing off it is never called.
  virtual void Draw(DrawList& list, const Affine& world_to_screen) = 0;
  // Called once for a new scene, also when inactive: the time to name sprites to DrawList::Prepare.
  virtual void Prepare(DrawList& /*list*/, const Affine& /*world_to_screen*/) {}

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static inline int64_t made_ = 0;

  SortingLayer layer_;
  int order_ = 0;
  int64_t serial_ = made_++;
};

}  // namespace engine
