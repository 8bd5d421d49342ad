#pragma once

#include <string>
#include <string_view>

// A fresh folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  // Makes the folders on the way.
  void Write(std::string_view file, std::string_view text) const;

 private:
  std::string path_;
};
