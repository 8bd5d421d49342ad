#pragma once

#include "engine/scene/stage.h"

namespace engine {

// Lookups in the loaded scenes, in file order. Among::All takes in inactive objects, and then the templates read so
// far.

Ref<SceneObject> FindObject(std::string_view name, Among among = Among::Active);
std::vector<Ref<SceneObject>> FindObjects(const std::function<bool(const SceneObject&)>& matches,
                                          Among among = Among::Active);
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag);

// For an object that the scene must hold: throws, naming it, when there is none. Templates do not count.
Ref<SceneObject> RequireObject(std::string_view name, Among among = Among::Active);

namespace detail {
[[noreturn]] void ThrowNoComponent(std::string_view object, const std::type_info& type);
}

// That object's component; throws likewise.
template <class T>
Ref<T> Require(std::string_view name, Among among = Among::Active) {
  const Ref<T> found = RequireObject(name, among)->Get<T>();
  if (!found) detail::ThrowNoComponent(name, typeid(T));
  return found;
}

// Components of the loaded scenes, enabled or not. Templates do not count.
template <class T>
std::vector<Ref<T>> FindComponents(Among among = Among::Active) {
  std::vector<Ref<T>> all;
  for (int i = 0; i < Stage::root_count(); ++i) {
    for (Ref<T>& found : Stage::root(i).GetAllBelow<T>(among)) all.push_back(std::move(found));
  }
  return all;
}

template <class T>
Ref<T> FindComponent(Among among = Among::Active) {
  Ref<T> found;
  for (int i = 0; !found && i < Stage::root_count(); ++i) found = Stage::root(i).GetBelow<T>(among);
  return found;
}

}  // namespace engine
