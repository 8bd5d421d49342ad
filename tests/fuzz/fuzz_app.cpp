#include "engine/app.h"
#include "engine/device/stepped_host.h"
#include "engine/scene/stage.h"
#include "fuzz/fuzz_target.h"
#include "support/temp_folder.h"

namespace fuzzed {

const std::string& StartApp() {
  static TempFolder scratch;
  static engine::SteppedHost host({.app_id = "example.fuzz",
                                   .app_version = "1.0.0",
                                   .content_folders = {"content", scratch.path()},
                                   .data_folder = scratch.path() + "/data",
                                   .cache_folder = scratch.path() + "/cache"});
  static engine::App app(host);
  static const bool listed = [] {
    engine::Stage::AddToList("fuzzed.yaml");
    return true;
  }();
  std::ignore = listed;
  return scratch.path();
}

}  // namespace fuzzed
