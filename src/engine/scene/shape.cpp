/*
 * Resolves the object references in files and applies the field and action tables of described
 * classes. Reading finds a field by its key and lets the field's ValueType convert the data at the
 * address that `locate` gives. Copying goes over the same fields and then redirects references
 * through a Repointing.
 */
#include "engine/scene/shape.h"

#include <fmt/core.h>

#include "engine/scene/templates.h"

namespace engine {

Ref<SceneObject> Reading::Object(const Data& reference, std::string_view name) const {
  if (name.empty() && reference.is_map()) {
    reference.AllowOnly({"template"});
    return Template::FromFile(reference.Require("template").path(".yaml"));
  }
  if (name.empty()) name = reference.text();
  if (name == "." && self_) return self_;
  // The nearest match wins: first below the object itself, then below each ancestor in turn, and
  // `top_` last.
  for (Ref<SceneObject> around = self_; around; around = around->parent()) {
    if (Ref<SceneObject> found = around->FindBelow(name)) return found;
  }
  if (Ref<SceneObject> found = top_ ? top_->FindBelow(name) : nullptr) return found;
  reference.Fail(fmt::format("there is no object \"{}\"", name));
}

Tracked* Repointing::TwinOf(const Tracked* original) const {
  const auto found = std::ranges::find(twins_, original, &std::pair<const Tracked*, Tracked*>::first);
  // Null leaves the reference alone, so a copy still points at targets that were not copied with
  // it.
  return found == twins_.end() ? nullptr : found->second;
}

const FieldInfo* Shape::FindField(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &FieldInfo::name);
  return found == fields.end() || name.empty() ? nullptr : &*found;
}

const ActionInfo* Shape::FindAction(std::string_view name) const {
  const auto found = std::ranges::find(actions, name, &ActionInfo::name);
  return found == actions.end() ? nullptr : &*found;
}

void Shape::Read(void* owner, const Data& key, const Data& value, const Reading& reading) const {
  if (const FieldInfo* field = FindField(key.text())) return field->value->read(field->locate(owner), value, reading);
  std::string known;
  for (const FieldInfo& field : fields) {
    if (!field.name.empty()) known += (known.empty() ? "" : ", ") + field.name;
  }
  key.Fail(fmt::format("{} has no field \"{}\" (it has: {})", class_name, key.text(), known));
}

void Shape::CheckRequired(std::span<const Data> maps) const {
  for (const FieldInfo& field : fields) {
    // A null value counts as missing. `maps` must not be empty, since the last one carries the
    // error.
    if (field.required && std::ranges::all_of(maps, [&](const Data& map) { return map[field.name].is_null(); })) {
      maps.back().Fail(fmt::format("{} needs \"{}\"", class_name, field.name));
    }
  }
}

void Shape::Copy(void* from, void* to, const Repointing& twins) const {
  for (const FieldInfo& field : fields) field.value->assign(field.locate(to), field.locate(from));
  // The assigned references still point at the originals, so `twins` must be complete by now.
  Repoint(to, twins);
}

void Shape::Repoint(void* owner, const Repointing& twins) const {
  for (const FieldInfo& field : fields) field.value->repoint(field.locate(owner), twins);
}

void Shape::Inherit(const Shape& base, void* (*to_base)(void*)) {
  for (FieldInfo field : base.fields) {
    // The base's `locate` expects a base pointer, which may differ from the owner's address. With
    // C over B over A, a field of A goes from C to B and then to A.
    field.locate = [locate = field.locate, to_base](void* owner) { return locate(to_base(owner)); };
    fields.push_back(std::move(field));
  }
  for (ActionInfo action : base.actions) {
    action.call = [call = action.call, to_base](void* owner, const Data& argument) { call(to_base(owner), argument); };
    actions.push_back(std::move(action));
  }
  // Replaces an order set before this call.
  execution_order = base.execution_order;
}

}  // namespace engine
