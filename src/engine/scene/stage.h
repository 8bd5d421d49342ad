#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace engine {

enum class LoadMode { Single, Additive };

// A scene on its way in or out.
struct SceneLoad {
  // A load shows 0.9 for a frame before it activates, and stays there while that is not allowed.
  float progress = 0;
  bool done = false;
  bool allow_activation = true;
};

// The scenes that are loaded. Loads and unloads take effect at the start of a frame.
class Stage {
 public:
  // Where new objects go. Before the first scene, an empty one that lasts until then.
  static Ref<Scene> active_scene();
  static void set_active_scene(const Ref<Scene>& scene);
  // Among the loaded scenes.
  static Ref<Scene> FindScene(std::string_view name);

  // The names in "scenes/list.yaml", by position. A scene is named after its file; case does not matter.
  static std::vector<std::string> scene_names();
  static bool CanLoad(std::string_view name);
  // The same, and logs why not.
  static bool ExpectListed(std::string_view name);
  // Adds a file of the content to the list.
  static void AddToList(std::string file);

  // Has the scene's files read on another thread, for a load that is to come; nothing when it is not in the list.
  static void ReadAhead(std::string_view name);
  // Null when the scene is not in the list or its file is broken; the reason is logged.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  // In place of all others, at the next frame.
  static bool Load(std::string_view name);
  static bool Load(int position);
  // Inside this call. No hook or step may be running.
  static bool LoadNow(std::string_view name);
  // Null when no such scene is loaded, or it is the only one.
  static std::shared_ptr<SceneLoad> Unload(std::string_view name);
  static Ref<Scene> CreateEmpty(std::string name);

  // Makes it a topmost object that no load destroys.
  static void KeepAcrossScenes(const Ref<SceneObject>& object);

  // The unseen roots of the loaded scenes, and then of what is kept across scenes.
  static int root_count();
  static SceneObject& root(int index);

  // The old scenes are gone, and the new one's hooks have yet to run.
  static inline StaticEvent<> OnScenesReplaced;
  // After its creation hooks.
  static inline StaticEvent<Scene&> OnSceneLoaded;
  // With the names of the previous and the new one.
  static inline StaticEvent<const std::string&, const std::string&> OnActiveSceneChanged;

  // For the app.
  static void AdvanceLoads();
  static void DestroyEverything();
};

}  // namespace engine
