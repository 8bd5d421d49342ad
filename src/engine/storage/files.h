#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file could not be read or changed; the message names it and says why.
class FileError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The app's own files, under Device::data_folder() and Device::cache_folder(). Failures throw FileError.
class Files {
 public:
  static bool Exists(const std::string& path);
  // Only a regular file, of at most `largest` bytes: a pipe or a device might never end.
  static std::string Read(const std::string& path, size_t largest = std::numeric_limits<size_t>::max());
  // All or nothing: whenever the program or the machine stops, the file is the old one or the new one.
  // Makes the folder if need be.
  static void Write(const std::string& path, std::string_view bytes);
  // Deletes the drafts of `path` that a Write stopped half way left behind, and keeps those of a running copy.
  static void DeleteStaleDrafts(const std::string& path);
  static void Rename(const std::string& from, const std::string& to);
  // A file that is not there is no failure.
  static void Delete(const std::string& path);
  static void MakeFolder(const std::string& path);

  // Makes text from outside fit to be the name of one file: it cannot point into another folder.
  static std::string SafeName(std::string_view text);
};

}  // namespace engine
