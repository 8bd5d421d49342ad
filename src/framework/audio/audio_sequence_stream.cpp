/*
 * Plays a list of clips in turn on one stream's source, in steps that begin in the constructor and
 * finish by completing the stream.
 */
#include "framework/audio/audio_sequence_stream.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"

namespace Zuv::Audio {

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, std::vector<Ref<SoundClip>> clips,
                                         std::vector<float> intervals, int repeats, float length)
    : repeats(repeats), stream_(stream), clips_(std::move(clips)), intervals_(std::move(intervals)), length_(length) {
  std::vector<std::string> names;
  for (const Ref<SoundClip>& clip : clips_) names.push_back(clip ? clip->name() : "");
  AudioControllerBase::LogMessage("Playing sequence " + Utils::ConvertToString(names));
  steps_ = CoroutineHandler::Start(Run());
}

Steps AudioSequenceStream::Run() {
  co_await PlayPass();
  // The first pass is already over here, so a count of 3 goes to 2, then to 1, and ends after
  // three passes.
  while (stream_.src() && repeats != 0 && repeats != 1) {
    if (repeats > 0) --repeats;
    co_await NextFrame();
    co_await PlayPass();
  }
  stream_.CompleteStream();  // Destroys this sequence.
}

Steps AudioSequenceStream::PlayPass() {
  // Goes one past the last clip for the closing pause: two clips take up to three intervals, and a
  // missing one means no pause.
  for (size_t index = 0; index <= clips_.size(); ++index) {
    if (index < intervals_.size()) {
      co_await (stream_.ignores_pause() ? RealSeconds(intervals_[index]) : Seconds(intervals_[index]));
    }
    if (index == clips_.size()) break;
    if (stream_.src() && clips_[index]) stream_.src()->Play(clips_[index]);
    co_await stream_.WaitForEndAudio();
  }
}

}  // namespace Zuv::Audio
