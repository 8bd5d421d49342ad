#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/prelude.h"

namespace Zuv::Audio {

class AudioStream;

// Clips played one after another on a stream, with pauses and repeats. It runs for as long as it exists.
class AudioSequenceStream {
 public:
  // Interval i comes before clip i; one more comes after the last clip.
  AudioSequenceStream(AudioStream& stream, std::vector<Ref<SoundClip>> clips, std::vector<float> intervals, int repeats,
                      float length);
  AudioSequenceStream(const AudioSequenceStream&) = delete;
  ~AudioSequenceStream() { steps_.Stop(); }

  const std::vector<Ref<SoundClip>>& clips() const { return clips_; }
  float length() const { return length_; }

  // Passes still to play: with 0 or 1 this is the last, and a negative count has no end.
  int repeats;

 private:
  Steps Run();
  Steps PlayPass();

  AudioStream& stream_;
  std::vector<Ref<SoundClip>> clips_;
  std::vector<float> intervals_;
  float length_;
  StepsHandle steps_;
};

}  // namespace Zuv::Audio
