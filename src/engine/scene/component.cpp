/*
 * Passes a change of `enabled_` on to Lifecycle::Settle, which reads the flag and calls the hook.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace engine {

const std::string& Component::name() const { return object_->name(); }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  Lifecycle::Settle(*this);
}

}  // namespace engine
