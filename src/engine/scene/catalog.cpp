/*
 * Keeps the component types by name in a plain list, searched from the front.
 */
#include "engine/scene/catalog.h"

#include "engine/core/slot.h"

namespace engine {

Catalog& Catalog::current() {
  static Slot<Catalog> catalog;
  return *catalog;
}

const ComponentType* Catalog::Find(std::string_view name) const {
  for (const auto& [known, type] : types_) {
    if (known == name) return type;
  }
  return nullptr;
}

// Adding the same type again under its name changes nothing, but another type under that name
// throws.
void Catalog::Add(std::string name, const ComponentType& type) {
  const ComponentType* known = Find(name);
  if (known && known != &type) throw std::logic_error("two components are named " + name);
  if (!known) types_.emplace_back(std::move(name), &type);
}

}  // namespace engine
