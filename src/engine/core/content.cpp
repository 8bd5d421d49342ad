/*
 * Finds files by relative path in a stack of mounted folders, where the topmost match wins. Locate
 * and List check the path with StaysInside, and the other lookups go through Locate. What is not
 * found gives an empty result, not an exception.
 */
#include "engine/core/content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/slot.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Slot<std::vector<fs::path>> mounts;  // The topmost first.

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view what)
    : runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, what) : fmt::format("{}: {}", file, what)) {}

bool Content::StaysInside(std::string_view text) {
  const fs::path path(text);
  if (path.is_absolute() || text.find('\0') != std::string_view::npos) return false;
  // Parts are compared whole: "a..b" passes, while "a/../b" is refused although it would end up
  // inside.
  for (const fs::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

void Content::Mount(std::string folder) { mounts->emplace(mounts->begin(), std::move(folder)); }

std::optional<std::string> Content::Locate(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& mount : *mounts) {
    std::error_code ignored;
    if (const fs::path file = mount / path; fs::is_regular_file(file, ignored)) return file.string();
  }
  return std::nullopt;
}

std::optional<std::string> Content::Read(std::string_view path) {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view suffix) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and makes one entry of a file that lies in several mounts.
  std::set<std::string> paths;
  for (const fs::path& mount : *mounts) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(mount / folder, error), end; !error && it != end; it.increment(error)) {
      // Relative to the mount, not to the folder, so the result can be passed to Locate or Read as
      // it is.
      std::string path = it->path().lexically_relative(mount).generic_string();
      if (path.ends_with(suffix) && it->is_regular_file(error)) paths.insert(std::move(path));
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<std::string> Content::Resolve(std::string_view from, std::string_view name) {
  // From "scenes/a/b.yaml", the name "c.yaml" is tried as scenes/a/c.yaml, scenes/c.yaml and
  // c.yaml. Dropping the root first lets the folder become empty, which ends the loop.
  for (fs::path folder = fs::path(from).relative_path().parent_path();; folder = folder.parent_path()) {
    if (std::string path = (folder / name).lexically_normal().generic_string(); Exists(path)) return path;
    if (folder.empty()) return std::nullopt;
  }
}

std::string_view FileStem(std::string_view path) {
  // Without a '/', rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

}  // namespace engine
