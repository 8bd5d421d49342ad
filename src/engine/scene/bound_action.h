#pragma once

#include <optional>

#include "engine/scene/shape.h"

namespace engine {

// A described action of one component, with the argument that a file gave it.
class BoundAction {
 public:
  BoundAction() = default;
  // The action of that name on any component of the object. Throws when the argument does not suit it.
  static std::optional<BoundAction> Find(SceneObject& object, std::string_view action, const Data& argument = {});
  // "Object.Action", or {call: Object.Action, with: value}. "Action" alone means the object itself.
  static BoundAction Read(const Data& data, const Reading& reading);

  // `value` is what a toggle or a slider has to say; the file's own argument goes before it.
  // What the action throws is logged. Nothing happens once the component is gone.
  void operator()(const Data& value = {}) const;
  void Repoint(const Repointing& twins) { twins(target_); }

 private:
  Ref<Component> target_;
  const ActionInfo* action_ = nullptr;
  Data argument_;
};

// A field that holds one action or a list of them.
class BoundActions {
 public:
  static BoundActions Read(const Data& data, const Reading& reading);

  void operator()(const Data& value = {}) const;
  void Repoint(const Repointing& twins);

 private:
  std::vector<BoundAction> actions_;
};

}  // namespace engine
