#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggOpusFile;

namespace engine {

// Reads an Opus file as interleaved 16-bit stereo. Throws ContentError when the file is broken.
class OpusReader {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kChannels = 2;

  explicit OpusReader(std::string file);

  // Known from the container alone; nothing is decoded for it.
  double length() const;
  void Seek(double seconds);
  // Fills `samples` and returns how many it wrote, which is fewer only at the end of the file.
  size_t Read(std::span<int16_t> samples);

 private:
  std::string file_;
  std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> opus_;
};

}  // namespace engine
