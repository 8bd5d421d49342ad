/*
 * Decides which of two visuals is drawn first, and keeps the roster of visuals in step with
 * enabling and disabling.
 */
#include "engine/graphics/visual.h"

#include "engine/scene/roster.h"
#include "engine/scene/schema.h"

namespace engine {

void Visual::Describe(Schema<Visual>& schema) {
  schema.Field("layer", &Visual::layer_);
  schema.Field("order", &Visual::order_);
}

bool Visual::IsBehind(const Visual& other) const {
  // When they differ, exactly one is an overlay, and this one is behind if that is the other.
  if (overlay() != other.overlay()) return other.overlay();
  if (layer_ != other.layer_) return layer_ < other.layer_;
  if (order_ != other.order_) return order_ < other.order_;
  const float z = object().position().z, other_z = other.object().position().z;
  // Rounding in a rig that faces left must not shuffle its parts.
  const float depth = std::round(z * 1000), other_depth = std::round(other_z * 1000);
  // Depths of 1.0002 and 1.0004 both round to 1000, so the visual made first goes behind.
  return depth != other_depth ? depth > other_depth : serial_ < other.serial_;
}

void Visual::OnEnabled() { Roster<Visual>::Join(*this); }
void Visual::OnDisabled() { Roster<Visual>::Leave(*this); }

}  // namespace engine
