/*
 * Reads template files into objects that lie on a shelf scene and are remembered by file, so a
 * repeated request finds the same object. A template that refers to another comes back into
 * FromFile while the first is still being read.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"

namespace engine {
namespace {

struct State {
  Scene shelf{"(templates)"};
  std::map<std::string, Ref<SceneObject>> by_file;
  std::vector<std::string> being_read;
};

Slot<State> state;

}  // namespace

Ref<SceneObject> Template::Load(std::string_view path) {
  const std::string file = fmt::format("{}{}.yaml", Content::kResources, path);
  try {
    return state->by_file.contains(file) || Content::Exists(file) ? FromFile(file) : nullptr;
  } catch (const ContentError& error) {
    Log::Write(LogLevel::Error, error.what());
    return {};
  }
}

Ref<SceneObject> Template::FromFile(const std::string& file) {
  // An entry whose object has been destroyed is read again.
  if (const auto known = state->by_file.find(file); known != state->by_file.end() && known->second)
    return known->second;
  // When a refers to b and b to a, `being_read` holds both as a is asked for again.
  if (std::ranges::count(state->being_read, file) > 0) throw ContentError(file, 0, "the template refers to itself");

  // Read apart from the shelf, so that its references cannot find another template's objects.
  Scene workbench{""};
  state->being_read.push_back(file);
  try {
    ReadTemplateFile(file, workbench);
  } catch (...) {
    // Otherwise a later try would count as a cycle.
    state->being_read.pop_back();
    throw;
  }
  state->being_read.pop_back();

  SceneObject& made = workbench.root().child(0);
  // Must happen before the workbench is destroyed on return, along with what is left in it.
  made.set_parent(shelf().root(), Keep::Local);
  return state->by_file[file] = made;
}

Scene& Template::shelf() { return state->shelf; }

}  // namespace engine
