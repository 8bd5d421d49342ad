/*
 * Keeps the loaded scenes, the active one and a separate scene for objects that outlive loads.
 * Load, LoadAsync and Unload queue a Change, and AdvanceLoads later carries it out through Enter
 * or Leave, while LoadNow enters at once. A scene file is read in full before a load is queued or
 * a scene destroyed, so a broken one leaves the loaded scenes as they are. Hooks and handlers may
 * call back into Stage meanwhile, so the order of steps and the way lists are walked matter.
 */
#include "engine/scene/stage.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr const char* kSceneList = "scenes/list.yaml";
constexpr float kReadyProgress = 0.9f;

// A load when `incoming` is set, else an unload.
struct Change {
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  std::unique_ptr<Scene> incoming;
  LoadMode mode = LoadMode::Single;
  Ref<Scene> outgoing;
};

struct State {
  State() { kept.Wake(); }

  Scene kept{"(kept across scenes)"};
  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
  std::vector<Change> changes;
};

struct SceneList {
  SceneList() {
    if (!Content::Exists(kSceneList)) return;
    // Items read before a broken one stay in the list.
    try {
      for (const Data& item : Data::Load(kSceneList).items()) files.push_back(item.path(".yaml"));
    } catch (const ContentError& error) {
      Log::Write(LogLevel::Error, error.what());
    }
  }

  // The last of that name, so that an added file takes a listed one's place.
  const std::string* Find(std::string_view name) const {
    const std::string* found = nullptr;
    for (const std::string& file : files) {
      if (EqualIgnoringCase(FileStem(file), name)) found = &file;
    }
    return found;
  }

  std::vector<std::string> files;
};

Slot<State> state;
Slot<SceneList> list;

// Null when the scene is not in the list, which is logged.
const std::string* ListedFile(std::string_view name) {
  const std::string* file = list->Find(name);
  if (!file) Log::Error("There is no scene \"{}\" in {}", name, kSceneList);
  return file;
}

std::unique_ptr<Scene> ReadScene(std::string_view name) {
  const std::string* file = ListedFile(name);
  if (!file) return nullptr;
  try {
    auto scene = std::make_unique<Scene>(std::string(FileStem(*file)));
    ReadSceneFile(*file, *scene);
    return scene;
  } catch (const ContentError& error) {
    Log::Write(LogLevel::Error, error.what());
    return nullptr;
  }
}

void TellActiveSceneChanged(const std::string& from) {
  // A copy, so that each handler gets the same name even if one of them changes the active scene.
  // `active` must be set.
  const std::string to = state->active->name();
  Stage::OnActiveSceneChanged->ForEach(
      [&](const auto& handler) { Guarded("OnActiveSceneChanged", [&] { handler(from, to); }); });
}

void DestroyLoaded() {
  // Destruction hooks may add a scene, so the size is read anew each time and that scene is
  // emptied too.
  for (size_t i = 0; i < state->loaded.size(); ++i) state->loaded[i]->DestroyObjects();
  std::exchange(state->loaded, {});
}

void Enter(std::unique_ptr<Scene> incoming, LoadMode mode) {
  const std::string previous = state->active ? state->active->name() : "";
  Scene& scene = *incoming;
  if (mode == LoadMode::Single) DestroyLoaded();
  state->loaded.push_back(std::move(incoming));
  if (mode == LoadMode::Single) {
    // Set before the hooks and handlers below run, as active_scene() would otherwise create an
    // empty scene beside the new one.
    state->active = scene;
    Lifecycle::FinishFrame();
    Guarded("OnScenesReplaced", [] { Stage::OnScenesReplaced(); });
  }
  scene.Wake();
  if (mode == LoadMode::Single) TellActiveSceneChanged(previous);
  Stage::OnSceneLoaded->ForEach([&](const auto& handler) { Guarded("OnSceneLoaded", [&] { handler(scene); }); });
}

void Leave(const Ref<Scene>& scene) {
  // Checked again, because things may have changed since Unload. With two scenes and an Unload of
  // each in one frame, the first leaves one scene and the second does nothing.
  if (!scene || state->loaded.size() == 1) return;
  const std::string name = scene->name();
  scene->DestroyObjects();
  std::erase_if(state->loaded, [&](const auto& each) { return scene == each.get(); });
  // Destroying the active scene empties this Ref, and then the scene loaded last takes over.
  if (state->active) return;
  state->active = *state->loaded.back();
  TellActiveSceneChanged(name);
}

}  // namespace

Ref<Scene> Stage::active_scene() {
  // The empty scene joins `loaded`, so the next Single load destroys it like the others.
  if (!state->active) state->active = CreateEmpty("");
  return state->active;
}

void Stage::set_active_scene(const Ref<Scene>& scene) {
  if (state->active == scene) return;
  const std::string previous = active_scene()->name();
  state->active = *scene;
  TellActiveSceneChanged(previous);
}

Ref<Scene> Stage::FindScene(std::string_view name) {
  for (const auto& scene : state->loaded) {
    if (EqualIgnoringCase(scene->name(), name)) return *scene;
  }
  return {};
}

std::vector<std::string> Stage::scene_names() {
  std::vector<std::string> names;
  for (const std::string& file : list->files) names.emplace_back(FileStem(file));
  return names;
}

bool Stage::CanLoad(std::string_view name) { return list->Find(name) != nullptr; }
bool Stage::ExpectListed(std::string_view name) { return ListedFile(name) != nullptr; }

void Stage::AddToList(std::string file) { list->files.push_back(std::move(file)); }

void Stage::ReadAhead(std::string_view name) {
  if (const std::string* file = list->Find(name)) Data::ReadAhead(*file);
}

std::shared_ptr<SceneLoad> Stage::LoadAsync(std::string_view name, LoadMode mode) {
  std::unique_ptr<Scene> scene = ReadScene(name);
  if (!scene) return nullptr;
  // The file has been read by now; only entering the scene waits for AdvanceLoads.
  return state->changes.emplace_back(Change{.incoming = std::move(scene), .mode = mode}).load;
}

bool Stage::Load(std::string_view name) {
  const auto load = LoadAsync(name);
  // Skips the waiting frame, so the next AdvanceLoads already enters the scene.
  if (load) load->progress = kReadyProgress;
  return load != nullptr;
}

bool Stage::Load(int position) {
  // Goes by name again, so when a file added later has the same name, that file is loaded and not
  // the one at this position.
  if (position >= 0 && position < std::ssize(list->files)) return Load(FileStem(list->files[position]));
  Log::Error("There is no scene at position {} in {}", position, kSceneList);
  return false;
}

bool Stage::LoadNow(std::string_view name) {
  std::unique_ptr<Scene> scene = ReadScene(name);
  if (!scene) return false;
  Enter(std::move(scene), LoadMode::Single);
  return true;
}

std::shared_ptr<SceneLoad> Stage::Unload(std::string_view name) {
  const Ref<Scene> scene = FindScene(name);
  if (!scene || state->loaded.size() == 1) return nullptr;
  const auto load = state->changes.emplace_back(Change{.outgoing = scene}).load;
  load->progress = kReadyProgress;
  return load;
}

Ref<Scene> Stage::CreateEmpty(std::string name) {
  Scene& scene = *state->loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
  scene.Wake();
  return scene;
}

void Stage::KeepAcrossScenes(const Ref<SceneObject>& object) { object->set_parent(state->kept.root()); }

int Stage::root_count() { return static_cast<int>(state->loaded.size()) + 1; }

SceneObject& Stage::root(int index) {
  // Valid from 0 to root_count() - 1; the last index is the kept scene.
  return index < std::ssize(state->loaded) ? state->loaded[index]->root() : state->kept.root();
}

void Stage::AdvanceLoads() {
  // Changes that a hook requests meanwhile land in the new list and wait for the next call.
  for (Change& change : std::exchange(state->changes, {})) {
    SceneLoad& load = *change.load;
    // After LoadAsync, progress goes from 0 to 0.9 in the first call, and the scene enters in the
    // second. A change held back here does not delay those behind it.
    if (std::exchange(load.progress, kReadyProgress) < kReadyProgress || !load.allow_activation) {
      state->changes.push_back(std::move(change));
      continue;
    }
    if (change.incoming) {
      Enter(std::move(change.incoming), change.mode);
    } else {
      Leave(change.outgoing);
    }
    load.progress = 1;
    load.done = true;
  }
}

void Stage::DestroyEverything() {
  // A hook may create a service, or an object in the active scene, while the others go.
  constexpr int kMostRounds = 8;
  // The limit ends this even if hooks create something new in each round.
  for (int round = 0; round < kMostRounds && (!state->loaded.empty() || state->kept.root().child_count() > 0);
       ++round) {
    DestroyLoaded();
    state->kept.DestroyObjects();
  }
  state->changes.clear();
  Template::shelf().DestroyObjects();
  Lifecycle::FinishFrame();
}

}  // namespace engine
