/*
 * Searches the trees of the loaded scenes by name or by a test, and for some lookups the template
 * shelf after them. Roots serve as starting points and are never results themselves. The Find
 * functions report a miss with an empty result, the Require ones with an exception.
 */
#include "engine/scene/find.h"

#include <fmt/core.h>

#include "engine/core/names.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

// Depth first: a child is compared before what lies below it, and its whole branch comes before
// the next sibling.
SceneObject* FirstBelow(const SceneObject& parent, std::string_view name, Among among) {
  for (int i = 0; i < parent.child_count(); ++i) {
    SceneObject& child = parent.child(i);
    // This passes over the whole branch, as nothing below an inactive object is active in the
    // scene.
    if (among == Among::Active && !child.active_in_scene()) continue;
    if (child.name() == name) return &child;
    if (SceneObject* found = FirstBelow(child, name, among)) return found;
  }
  return nullptr;
}

SceneObject* FirstInScenes(std::string_view name, Among among) {
  SceneObject* found = nullptr;
  for (int i = 0; !found && i < Stage::root_count(); ++i) found = FirstBelow(Stage::root(i), name, among);
  return found;
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view name, Among among) {
  SceneObject* found = FirstInScenes(name, among);
  // The shelf comes last, so an object in a scene wins over a template of the same name.
  return found ? found : FirstBelow(Template::shelf().root(), name, among);
}

std::vector<Ref<SceneObject>> FindObjects(const std::function<bool(const SceneObject&)>& matches, Among among) {
  std::vector<Ref<SceneObject>> found;
  const auto search = [&](SceneObject& root) {
    root.ForEach(among, [&](SceneObject& each) {
      // The root is left out here to agree with FirstBelow, which starts at the children.
      if (&each != &root && matches(each)) found.emplace_back(each);
    });
  };
  for (int i = 0; i < Stage::root_count(); ++i) search(Stage::root(i));
  search(Template::shelf().root());
  return found;
}

std::vector<Ref<SceneObject>> FindTagged(std::string_view tag) {
  return FindObjects([&](const SceneObject& each) { return each.tag() == tag; });
}

Ref<SceneObject> RequireObject(std::string_view name, Among among) {
  // FindObject would not do here, as it could answer with a template.
  if (SceneObject* found = FirstInScenes(name, among)) return found;
  throw std::runtime_error(fmt::format("the scene \"{}\" has no {}object \"{}\"", Stage::active_scene()->name(),
                                       among == Among::Active ? "active " : "", name));
}

void detail::ThrowNoComponent(std::string_view object, const std::type_info& type) {
  throw std::runtime_error(fmt::format("the object \"{}\" has no {}", object, ClassName(type)));
}

}  // namespace engine
