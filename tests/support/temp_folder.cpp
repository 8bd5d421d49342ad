/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// mkdtemp replaces the six X's in place, so path_ then holds the real name.
TempFolder::TempFolder() : path_(fs::temp_directory_path() / "brulo-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view text) const {
  const fs::path target = fs::path(path_) / file;
  fs::create_directories(target.parent_path());
  std::ofstream(target, std::ios::binary) << text;
}
