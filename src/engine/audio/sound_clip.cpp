/*
 * Keeps one clip for each content path and makes it when it is first asked for. Load, LoadFolder
 * and the data fields all end in At, so the same path gives the same clip. The length waits until
 * someone wants it.
 */
#include "engine/audio/sound_clip.h"

#include <map>
#include <memory>

#include "engine/audio/opus_reader.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".opus";

Slot<std::map<std::string, std::unique_ptr<SoundClip>>> clips;

}  // namespace

SoundClip::SoundClip(std::string file, int id) : file_(std::move(file)), name_(FileStem(file_)), id_(id) {}

Ref<SoundClip> SoundClip::At(const std::string& content_path) {
  if (const auto known = clips->find(content_path); known != clips->end()) return known->second.get();
  const auto file = Content::Locate(content_path);
  if (!file) return nullptr;
  // The size is taken before the clip goes in, so the first one gets 1.
  std::unique_ptr<SoundClip> clip(new SoundClip(*file, static_cast<int>(clips->size()) + 1));
  return clips->emplace(content_path, std::move(clip)).first->second.get();
}

Ref<SoundClip> SoundClip::Load(std::string_view path) {
  return At(fmt::format("{}{}{}", Content::kResources, path, kExtension));
}

std::vector<Ref<SoundClip>> SoundClip::LoadFolder(std::string_view folder) {
  std::vector<Ref<SoundClip>> found;
  for (const std::string& path : Content::List(fmt::format("{}{}", Content::kResources, folder), kExtension)) {
    if (const Ref<SoundClip> clip = At(path)) found.push_back(clip);
  }
  return found;
}

void ReadValue(Ref<SoundClip>& clip, const Data& data, const Reading&) {
  clip = data.is_null() ? nullptr : SoundClip::Load(data.text());
  if (data.is_null()) return;
  if (!clip) data.Fail(fmt::format("there is no sound '{}' in the resources", data.text()));
  // Asking for the length opens the file, so a broken sound is refused while the data is read, not
  // when it is first played.
  if (clip->length() <= 0) data.Fail(fmt::format("the sound '{}' is broken", data.text()));
}

float SoundClip::length() const {
  if (!length_) {
    try {
      length_ = static_cast<float>(OpusReader(file_).length());
    } catch (const ContentError& error) {
      // Remembering 0 keeps later calls from opening the file and logging again.
      length_ = 0;
      Log::Error("{}", error.what());
    }
  }
  return *length_;
}

}  // namespace engine
