#pragma once

#include "engine/scene/scene.h"

namespace engine {

// Fill a scene that has not been woken from a file (see docs/architecture.md). They throw a ContentError.

void ReadSceneFile(const std::string& file, Scene& scene);
// Makes one topmost object.
void ReadTemplateFile(const std::string& file, Scene& scene);

}  // namespace engine
