/*
 * Runs one sound at a time on one source, as a single clip or as a sequence. Play sets the source
 * up and starts it; an unlooped clip is then watched by a monitor, while a sequence times itself.
 * Both finish in CompleteStream, which calls Stop and then the OnComplete listeners, whereas a
 * stop from outside, faded or not, goes to Stop alone. Stop clears the sound's state and raises
 * turn_, so that handles to the old sound no longer match.
 */
#include "framework/audio/audio_stream.h"

#include "engine/core/letters.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_sequence_stream.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/core/zuv_settings.h"

namespace Zuv::Audio {

AudioStream::AudioStream(Ref<SoundSource> source, AudioStreamContainer& container)
    : src_(std::move(source)), container_(container) {
  src_->set_autoplay(false);
}

AudioStream::~AudioStream() = default;

PlayingSound AudioStream::Play(const AudioHandler& sound, bool firstOnly) {
  if (!src_) {
    LogClip("Play was called on a missing sound source", true);
    return PlayingSound::Empty;
  }
  OnComplete = sound.complete_action_;
  if (sound.loop_ && !OnComplete.empty()) PlayingSound::WarnOfEndlessSound();
  OnStop.Clear();

  // Comes before SetPitch, which reads this flag back from the source to decide whether the time
  // scale applies.
  src_->set_ignores_listener_pause(sound.ignore_pause_);
  src_->set_muted(container_.IsMuted());
  SetOutputMixerGroup(sound.mixer_group_);
  SetPitch(sound.pitch_);
  playing_ = true;
  SetVolume(sound.volume_);

  src_->set_loop(firstOnly && sound.loop_);
  if (firstOnly) {
    src_->Play(sound.audio_clips_.front());
    // A looped clip has no end to wait for; SetLoops starts the monitor if the loop is switched
    // off later.
    if (!sound.loop_) StartSoundStopMonitor();
    LogClip("Play");
  } else {
    src_->Stop();
    sequence_playing_ = std::make_unique<AudioSequenceStream>(*this, sound.audio_clips_, sound.intervals_,
                                                              sound.repeats(), sound.CalculateFullLength());
  }
  return PlayingSound(shared_from_this());
}

void AudioStream::Stop(float fade_duration) {
  if (!playing_) return;
  if (!src_) return Stop();
  if (!src_->loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
  SetSmoothVolume(fade_duration, 0, [self = shared_from_this()] { self->Stop(); });
}

void AudioStream::Stop() {
  if (!playing_) return;
  // UnbindStream may drop the container's reference, perhaps the last, while this method still has
  // work to do.
  const auto alive = shared_from_this();
  smooth_volume_change_action_.Stop();
  sequence_playing_.reset();
  container_.UnbindStream(*this);
  KillSoundStopMonitor();
  playing_ = false;
  // Comes before the OnStop listeners run, so they already find the handles to this sound out of
  // date.
  ++turn_;
  if (src_) {
    LogClip("Stopped");
    src_->Stop();
    src_->set_clip(nullptr);
  } else {
    LogClip("Stop was called on a missing sound source");
  }
  OnComplete.clear();
  OnStop.InvokeAndClear();
}

void AudioStream::CompleteStream() {
  if (!playing_) return;
  // Taken out first because Stop clears OnComplete. After Stop only this local list is used, as
  // the stream itself may be gone.
  const std::vector<Action> listeners = std::move(OnComplete);
  LogClip("Completed");
  Stop();
  for (const Action& listener : listeners) {
    Utils::Try("Audio On Complete", [&] { listener(); });
  }
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
  if (!playing_) return false;
  const auto matches = [name = LowerCase(clip_name)](const Ref<SoundClip>& clip) {
    return clip && LowerCase(clip->name()) == name;
  };
  if (searchInWholeSequence && sequence_playing_) return std::ranges::any_of(sequence_playing_->clips(), matches);
  return src_ && matches(src_->clip());
}

std::string AudioStream::GetClipName() const { return src_ && src_->clip() ? src_->clip()->name() : ""; }

float AudioStream::GetTimeLeft() const {
  if (sequence_playing_) return sequence_playing_->length();
  // A 10 second clip at position 4 with pitch 2 has (10 - 4) / 2 = 3 seconds left.
  if (!playing_ || !src_ || !src_->clip()) return PlayingSound::kIdleTimeLeft;
  // The position counts in the clip's own seconds, so only the part still to play is stretched by the pitch.
  return (src_->clip()->length() - src_->position()) / std::abs(pitch_self_);
}

int AudioStream::GetLoops() const {
  if (sequence_playing_) return sequence_playing_->repeats;
  return src_ && src_->loop() ? -1 : 0;
}

void AudioStream::SetVolume(float volume) {
  volume_self_ = volume;
  ApplyGroupVolume(container_.VolumeMultiplierForStreams());
}

void AudioStream::ApplyGroupVolume(float group_volume) {
  if (src_) src_->set_volume(group_volume * volume_self_);
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
  smooth_volume_change_action_.Stop();
  if (duration <= 0) {
    SetVolume(target);
    callback();
    return;
  }
  // The fade may end inside Start, and its callback may release the last other reference to this
  // stream.
  const auto alive = shared_from_this();
  const StepsHandle fade = CoroutineHandler::Start(Fade(duration, Clamp01(target), std::move(callback)));
  // One that was over at once may already have been followed by another.
  if (fade.running()) smooth_volume_change_action_ = fade;
}

Steps AudioStream::Fade(float duration, float target, Action callback) {
  // From 0.8 to 0.2 in 3 seconds the volume moves by 0.2 a second.
  const float speed = std::abs(volume_self_ - target) / duration;
  while (volume_self_ != target) {
    SetVolume(MoveTowards(volume_self_, target, speed * (ignores_pause() ? Time::real_delta() : Time::delta())));
    co_await NextFrame();
  }
  callback();
}

// Keeps the pitch unscaled: 1.2 at time scale 0.5 reaches the source as 0.6, and WaitForEndAudio
// can apply a new scale to the 1.2 later.
void AudioStream::SetPitch(float pitch) {
  pitch_self_ = pitch;
  if (src_) src_->set_pitch(container_.HandleTimeScale() && !ignores_pause() ? pitch * Time::scale() : pitch);
}

void AudioStream::SetLoops(int repetitions) {
  if (!sequence_playing_ && repetitions > 1) {
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
    return;
  }
  // A looping source would keep a sequence on its current clip for ever, so a sequence only takes
  // the new count.
  if (src_) src_->set_loop(!sequence_playing_ && repetitions < 0);
  if (sequence_playing_) {
    sequence_playing_->repeats = repetitions;
  } else if (repetitions < 0) {
    KillSoundStopMonitor();
  } else {
    StartSoundStopMonitor();
  }
}

void AudioStream::SetOutputMixerGroup(Ref<SoundBus> bus) {
  if (src_) src_->set_bus(std::move(bus));
}

// A source that has stopped playing part-way through its clip is not over yet; a destroyed one is.
Steps AudioStream::WaitForEndAudio() {
  do {
    if (container_.HandleTimeScale()) SetPitch(pitch_self_);
    co_await NextFrame();
  } while (src_ && (src_->playing() || src_->position() != 0));
}

void AudioStream::StartSoundStopMonitor() {
  if (!sound_stop_monitor_.running()) sound_stop_monitor_ = CoroutineHandler::Start(MonitorSoundStop());
}

Steps AudioStream::MonitorSoundStop() {
  co_await WaitForEndAudio();
  CompleteStream();
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  if (!error && !ZuvSettings::settings().audio_controller_debug) return;
  Log::Write(error ? LogLevel::Error : LogLevel::Info,
             fmt::format("Audio: {} [{}] {}", src_ ? src_->name() : "source is missing", GetClipName(), msg));
}

}  // namespace Zuv::Audio
