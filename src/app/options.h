#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "engine/device/host.h"

namespace app {

// How the game is to be run.
struct Options {
  engine::HostSettings host;
  std::string first_scene = "InitScene";
};

enum class Program { Game, Drive };

// The game's name, id and version, and the defaults for all else.
engine::HostSettings GameSettings();

// The options that the command line and the environment give, or else the code to exit with: the usage has then been
// written, on `out` when it was asked for and on `errors` after a bad option.
std::variant<Options, int> ReadOptions(Program program, int count, const char* const* arguments, std::ostream& out,
                                       std::ostream& errors);

}  // namespace app
