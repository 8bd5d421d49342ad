#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A fault in a file of the content: "scenes/lobby.yaml:12: what is wrong".
class ContentError : public std::runtime_error {
 public:
  // Line 0 means that there is none.
  ContentError(std::string_view file, int line, std::string_view what);
};

// The read-only files that the game ships with. Paths are relative, with '/', and cannot leave the content folder.
class Content {
 public:
  // What the game's code loads by path lies under this folder.
  static constexpr std::string_view kResources = "resources/";

  // A folder mounted later lies over the earlier ones.
  static void Mount(std::string folder);

  // The path is relative and never climbs out of the folder it starts in.
  static bool StaysInside(std::string_view path);
  // Where the file is on disk; nothing when it is missing or the path is not allowed.
  static std::optional<std::string> Locate(std::string_view path);
  static bool Exists(std::string_view path) { return Locate(path).has_value(); }
  static std::optional<std::string> Read(std::string_view path);
  // The files in a folder and below it that end in `suffix`, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

  // The path of the file that `from` means by `name`: beside it, or else in the nearest folder above.
  static std::optional<std::string> Resolve(std::string_view from, std::string_view name);
};

// "cast/zuna.yaml" gives "zuna".
std::string_view FileStem(std::string_view path);

}  // namespace engine
