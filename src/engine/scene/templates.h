#pragma once

#include "engine/scene/scene.h"

namespace engine {

// Objects read from files to be copied. They lie in no loaded scene and never run.
class Template {
 public:
  // "resources/<path>.yaml", read once. Empty when there is no such file, or when it is broken, which is logged.
  static Ref<SceneObject> Load(std::string_view path);
  // Any file of the content. Throws a ContentError.
  static Ref<SceneObject> FromFile(const std::string& file);

  // Holds those read so far.
  static Scene& shelf();
};

}  // namespace engine
