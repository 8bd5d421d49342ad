#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// What a script may see of the running game. Positions are the screen's pixels, from the bottom left.
namespace app {

// Something that answers a touch.
struct Target {
  engine::Ref<engine::SceneObject> object;
  bool ui = false;
  engine::Rect box;  // The part that is in view.
};

// Each enabled collider and usable control in view.
std::vector<Target> TargetsInView();

// The object of that name or path ("Zuna/Head"): an active one if there is one, but never a template.
engine::Ref<engine::SceneObject> FindInScenes(std::string_view name);
engine::Vec2 ScreenPositionOf(const engine::SceneObject& object);
// The text that the object shows, or else the first one below it.
std::optional<std::string> TextOf(const engine::SceneObject& object);

// Draws the window as it is now into a PNG file. Throws when that fails.
void SaveShot(const std::string& file);

}  // namespace app
