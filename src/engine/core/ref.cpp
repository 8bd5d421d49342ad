/*
 * Throws for Ref, telling a dead target from one never set.
 */
#include "engine/core/ref.h"

namespace engine::detail {

void ThrowEmptyReference(bool was_set) {
  throw EmptyReference(was_set ? "used a reference whose target has been destroyed" : "used an empty reference");
}

}  // namespace engine::detail
