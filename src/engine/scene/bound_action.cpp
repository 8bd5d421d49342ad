/*
 * Turns the text of a scene file into a call on a component. Read splits the text into object and
 * action, Find picks the component and checks the argument, and the call operator runs the action
 * under Lifecycle::Guard. BoundActions does the same for a field with one action or several, run
 * in their order.
 */
#include "engine/scene/bound_action.h"

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/schema.h"

namespace engine {

// Fails whatever the argument is; Find runs a check only when there is an argument.
void detail::CheckNoArgument(const Data& argument) { argument.Fail("this action takes no value"); }

std::optional<BoundAction> BoundAction::Find(SceneObject& object, std::string_view action, const Data& argument) {
  for (int i = 0; i < object.component_count(); ++i) {
    BoundAction bound;
    bound.action_ = object.component(i).type().shape.FindAction(action);
    // The first component with such an action is taken, so the order of components decides when
    // two share a name.
    if (!bound.action_) continue;
    if (argument) bound.action_->check(argument);
    bound.target_ = object.component(i);
    bound.argument_ = argument;
    return bound;
  }
  return std::nullopt;
}

BoundAction BoundAction::Read(const Data& data, const Reading& reading) {
  if (data.is_map()) data.AllowOnly({"call", "with"});
  const Data call = data.is_map() ? data.Require("call") : data;
  const std::string_view text = call.text();
  const size_t dot = text.rfind('.');
  // "Ship.Door.Open" splits at the last dot into "Ship.Door" and "Open". "Open" and ".Open" both
  // mean the object itself.
  const bool on_self = dot == std::string_view::npos || dot == 0;
  const Ref<SceneObject> object = reading.Object(call, on_self ? "." : text.substr(0, dot));
  // Without a dot, npos + 1 wraps to 0 and the whole text is the action.
  const std::string_view action = text.substr(dot + 1);
  const auto bound = Find(*object, action, data.is_map() ? data["with"] : Data{});
  if (!bound) call.Fail(fmt::format("no component of \"{}\" has an action \"{}\"", object->path(), action));
  return *bound;
}

void BoundAction::operator()(const Data& value) const {
  // This also covers a default-made BoundAction, whose `action_` is null.
  if (!target_) return;
  Component& target = *target_;
  Lifecycle::Guard(target, action_->name, [&] { action_->call(WholeObject(target), argument_ ? argument_ : value); });
}

BoundActions BoundActions::Read(const Data& data, const Reading& reading) {
  BoundActions all;
  if (data.is_list() || data.is_null()) {
    ReadValue(all.actions_, data, reading);
  } else {
    all.actions_.push_back(BoundAction::Read(data, reading));
  }
  return all;
}

void BoundActions::operator()(const Data& value) const {
  for (const BoundAction& action : actions_) action(value);
}

void BoundActions::Repoint(const Repointing& twins) { RepointValue(actions_, twins); }

}  // namespace engine
