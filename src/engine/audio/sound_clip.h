#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Data;
class Reading;

// An Opus file of the content. There is one clip for each file, and it lasts as long as the app.
class SoundClip final : public Tracked {
 public:
  // A resource, named without its extension: "Sounds/NonLanguage/music1". Empty when there is none.
  static Ref<SoundClip> Load(std::string_view path);
  // The clips in a folder of the resources and below it, sorted by path.
  static std::vector<Ref<SoundClip>> LoadFolder(std::string_view folder);

  // The file's name without folder and extension.
  const std::string& name() const { return name_; }
  // Tells the clips of one app apart; never 0.
  int id() const { return id_; }
  // In seconds, found without decoding. A broken file is logged once, and has length 0.
  float length() const;
  // Where it is on disk.
  const std::string& file() const { return file_; }

 private:
  SoundClip(std::string file, int id);
  static Ref<SoundClip> At(const std::string& content_path);

  std::string file_, name_;
  int id_;
  mutable std::optional<float> length_;
};

// A field names a clip as Load does. One that is missing or broken refuses the file.
void ReadValue(Ref<SoundClip>& clip, const Data& data, const Reading&);

}  // namespace engine
