/*
 * Pulls interleaved 16-bit samples out of an Opus file through opusfile. The constructor refuses a
 * file without length, so Seek can count on at least one frame.
 */
#include "engine/audio/opus_reader.h"

#include <opusfile.h>

#include <algorithm>

#include "engine/core/content.h"

namespace engine {

OpusReader::OpusReader(std::string file)
    : file_(std::move(file)), opus_(op_open_file(file_.c_str(), nullptr), op_free) {
  if (!opus_) throw ContentError(file_, 0, "cannot be read as an Opus sound");
  if (length() <= 0) throw ContentError(file_, 0, "the sound is empty");
}

double OpusReader::length() const { return static_cast<double>(op_pcm_total(opus_.get(), -1)) / kRate; }

void OpusReader::Seek(double seconds) {
  // The upper bound is the last frame: in a sound of 2 seconds (96000 frames), second 5 lands on
  // frame 95999.
  const auto frame =
      std::clamp<ogg_int64_t>(static_cast<ogg_int64_t>(seconds * kRate), 0, op_pcm_total(opus_.get(), -1) - 1);
  if (op_pcm_seek(opus_.get(), frame) != 0) throw ContentError(file_, 0, "the sound is damaged");
}

size_t OpusReader::Read(std::span<int16_t> samples) {
  size_t written = 0;
  while (written < samples.size()) {
    // One call may give fewer frames than there is room for, so the loop goes on until the span is
    // full.
    const int frames =
        op_read_stereo(opus_.get(), samples.data() + written, static_cast<int>(samples.size() - written));
    if (frames < 0) throw ContentError(file_, 0, "the sound is damaged");
    if (frames == 0) break;
    written += static_cast<size_t>(frames) * kChannels;
  }
  return written;
}

}  // namespace engine
