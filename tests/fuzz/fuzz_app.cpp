/*
 * Holds the one game app that the fuzz targets share. It is built on first use and replaced on
 * request, while the host and its scratch folder stay the same.
 */
#include <memory>

#include "app/game_catalog.h"
#include "engine/app.h"
#include "engine/device/stepped_host.h"
#include "engine/scene/stage.h"
#include "fuzz/fuzz_target.h"
#include "support/temp_folder.h"

namespace fuzzed {
namespace {

// The order of the fields matters: the host is built from the scratch folder's path, and the app
// from the host.
struct Running {
  TempFolder scratch;
  engine::SteppedHost host{{.app_id = "example.fuzz",
                            .app_version = "1.0.0",
                            .content_folders = {"content", scratch.path()},
                            .data_folder = scratch.path() + "/data",
                            .cache_folder = scratch.path() + "/cache"}};
  std::unique_ptr<engine::App> app;

  void Start() {
    app = std::make_unique<engine::App>(host);
    // Every component of the game, so that real scenes and templates can be read.
    app::RegisterAllLayers(app->catalog());
    engine::Stage::AddToList("fuzzed.yaml");
  }
};

Running& running() {
  static Running* it = [] {
    // Made on the heap and not deleted, so no destructor runs for it at exit.
    auto* made = new Running;
    made->Start();
    return made;
  }();
  return *it;
}

}  // namespace

const std::string& StartApp() { return running().scratch.path(); }

void RestartApp() {
  // The old app is gone before the new one is built, so two never share the host.
  running().app.reset();
  running().Start();
}

}  // namespace fuzzed
