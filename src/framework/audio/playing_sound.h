#pragma once

#include <memory>

#include "engine/audio/sound_source.h"
#include "engine/prelude.h"

namespace Zuv::Audio {

class AudioStream;

// A handle on a sound that was started. It turns empty when the sound ends, and then does nothing, so it is safe to
// keep.
class PlayingSound {
 public:
  static constexpr float kIdleTimeLeft = 0.1f;
  static const PlayingSound Empty;

  PlayingSound() = default;
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

  bool IsPlaying() const { return Held() != nullptr; }
  bool IsSequence() const;
  // Of a sequence, the length of a whole pass.
  float TimeLeft() const;
  explicit operator float() const { return TimeLeft(); }
  // Negative for a sound without end.
  int Loops() const;

  // A negative volume means 1.
  PlayingSound Volume(float volume) const;
  PlayingSound Pitch(float pitch) const;
  PlayingSound MixerGroup(Ref<SoundBus> bus) const;
  PlayingSound Loops(int repetitions) const;
  PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  // When the sound ends by itself, and when it ends in any way. On an empty handle, at the next frame.
  PlayingSound OnComplete(Action callback) const;
  PlayingSound OnStop(Action callback) const;
  void Stop() const;
  // Lets go of the sound, which plays on.
  void Dispose() { stream_.reset(); }

  // Two empty handles are ==, but neither Equals anything.
  bool operator==(const PlayingSound& other) const { return Held() == other.Held(); }
  bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }

  // Waits for the sound's end, and for a scene change to allow sounds again.
  Wait operator co_await() const;

 private:
  friend class AudioStream;

  static void WarnOfEndlessSound();
  std::shared_ptr<AudioStream> Held() const;
  // The same, and says so in the log when the sound is already over.
  std::shared_ptr<AudioStream> Access() const;

  std::weak_ptr<AudioStream> stream_;
  int turn_ = 0;
  bool allowWarnings_ = false;
};

}  // namespace Zuv::Audio
