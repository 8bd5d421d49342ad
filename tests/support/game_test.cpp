/*
 * Lets a test play the game by the names of its objects. Names are looked up first among the
 * targets that can be touched in view, then among all objects in the scenes, and a name found
 * nowhere throws. StartGame registers the game's layers before the app starts, and RestartGame
 * repeats that on a new app. The clips heard are gathered across restarts.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "app/drive_protocol.h"
#include "app/game_catalog.h"
#include "app/options.h"
#include "engine/audio/mixer.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"

namespace {

Ref<SceneObject> Named(std::string_view name) {
  const Ref<SceneObject> object = app::FindInScenes(name);
  if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
  return object;
}

std::optional<Rect> TargetBox(std::string_view name) {
  // A name with a slash is a path and is matched by object; a plain name is matched by the
  // target's own name, and the first target in view wins.
  const bool is_path = name.find('/') != std::string_view::npos;
  const Ref<SceneObject> at_path = is_path ? app::FindInScenes(name) : nullptr;
  for (const app::Target& target : app::TargetsInView()) {
    if (target.object == at_path || target.object->name() == name) return target.box;
  }
  return std::nullopt;
}

}  // namespace

GameTest::GameTest() {
  const HostSettings game = app::GameSettings();
  host().settings().app_id = game.app_id;
  host().settings().app_version = game.app_version;
}

void GameTest::StartGame(std::string_view first_scene) {
  app::RegisterAllLayers(catalog());
  if (!running_app().Start(first_scene)) throw std::runtime_error(fmt::format("cannot start in \"{}\"", first_scene));
}

void GameTest::RestartGame(std::string_view first_scene) {
  // Collects what the old run has played before its app goes, so the list still covers the whole
  // test.
  heard();
  RestartApp();
  StartGame(first_scene);
}

const std::vector<std::string>& GameTest::heard() {
  // Taking the clips empties the mixer's list, so each is added once however often this is called.
  for (std::string& clip : Mixer::TakeHeard()) heard_.push_back(std::move(clip));
  return heard_;
}

int GameTest::TimesHeard(std::string_view clip) { return static_cast<int>(std::ranges::count(heard(), clip)); }

bool GameTest::RunUntilScene(std::string_view name, float most_seconds) {
  return RunUntil([&] { return scene() == name; }, most_seconds);
}

bool GameTest::RunUntilHeard(std::string_view clip, float most_seconds) {
  // Clips played earlier do not count: with two heard before, this waits for the third.
  const int before = TimesHeard(clip);
  return RunUntil([&] { return TimesHeard(clip) > before; }, most_seconds);
}

bool GameTest::IsTarget(std::string_view name) const { return TargetBox(name).has_value(); }

Vec2 GameTest::Where(std::string_view name) const {
  const std::optional<Rect> box = TargetBox(name);
  return box ? box->center() : app::ScreenPositionOf(*Named(name));
}

// An object without text gives an empty string, but a missing object throws.
std::string GameTest::TextOf(std::string_view name) const { return app::TextOf(*Named(name)).value_or(""); }

void GameTest::Shot(std::string_view name) {
  const char* folder = std::getenv("BRULO_SHOTS");
  if (!folder || !*folder) return;
  Files::MakeFolder(folder);
  app::SaveShot(fmt::format("{}/{}.png", folder, name));
}

Json GameTest::Drive(std::string_view line) { return app::DriveProtocol(host(), running_app()).Answer(line); }

Json SavedPreferences() { return Json::Parse(Files::Read(Device::data_folder() + "/preferences.json")); }
