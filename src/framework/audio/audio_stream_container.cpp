/*
 * Applies one group's volume, mute and stops to its streams, and hands out streams for new sounds.
 * Streams on the group's own object are reused once idle, while one on a caller's source is
 * dropped from the list when it stops. To start a sound, the solo rule runs first and then a
 * stream is taken from GetEmpty or BindStream. Volume and mute are read from the preferences at
 * construction and written back on request.
 */
#include "framework/audio/audio_stream_container.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"

namespace Zuv::Audio {
namespace {

constexpr size_t kTooManyStreams = 16;
// A stored volume beyond this is damage, and not a choice.
constexpr float kLoudestStored = 10;

}  // namespace

// Pref and the object's name read stream_type_name_, which therefore has to stay declared ahead of
// src_parent_ and mute_.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name_(std::move(name)),
      group_settings_(settings),
      src_parent_(SceneObject::Create("[" + stream_type_name_ + "] AudioSources")),
      mute_(Preferences::GetInt(Pref(settings_muted_pref)) == 1) {
  const float stored = Preferences::GetFloat(Pref(settings_volume_pref), 1);
  // A stored -1, 50 or NaN fails this test and leaves the volume at 1.
  if (stored >= 0 && stored <= kLoudestStored) volume_ = stored;
  Stage::KeepAcrossScenes(src_parent_);
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) {
    Preferences::SetFloat(Pref(settings_volume_pref), volume);
    NextFrameCall::SavePrefs();
  }
  // A volume of 0.5 with a multiplier of 0.8 gives the streams 0.4; the 0.5 alone is what gets
  // stored.
  const float effective = volume * group_settings_.volume_multiplier;
  for (const auto& stream : elements_) stream->ApplyGroupVolume(effective);
  Utils::Try(LogPrefix(), [&] { OnGroupVolumeChanged(effective); });
  volume_ = volume;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  mute_ = param;
  if (save_prefs) {
    Preferences::SetInt(Pref(settings_muted_pref), param);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : elements_) {
    if (stream->src()) stream->src()->set_muted(param);
  }
  groupMuted.Invoke(param);
}

void AudioStreamContainer::set_HandleTimeScale(bool handle) {
  handle_time_scale_ = handle;
  // While the scale is followed, WaitForEndAudio applies it again every frame; once it is not,
  // this is what brings the sound's own pitch back.
  for (const auto& stream : elements_) {
    if (stream->src()) stream->src()->set_pitch(stream->pitch_self());
  }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  int count = 0;
  for (const auto& stream : Streams(elements_)) {
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  return Count(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const Streams streams = elements_;
  for (const auto& stream : streams) stream->Stop(fade_duration);
  Count(OnStopSound, {}, static_cast<int>(streams.size()));
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
  if (snd_name.empty()) return false;
  return Find(snd_name, searchInWholeSequence) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  return snd_name.empty() ? PlayingSound::Empty : PlayingSound(Find(snd_name, true));
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!Solo()) return;
  int count = 0;
  for (const auto& stream : Streams(elements_)) {
    // A stop would clear these listeners without calling them, so a sound that has some plays on
    // beside the new one.
    if (stream->OnComplete.empty()) {
      stream->Stop(0);
      ++count;
    } else {
      AudioControllerBase::LogMessage(
          fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                      stream_type_name_, stream->GetClipName()),
          true);
    }
  }
  Count(OnStopSound, {}, count);
}

AudioStream& AudioStreamContainer::GetEmpty() {
  for (const auto& stream : elements_) {
    // A stream counts as playing only from its Play on, so two calls with no Play between them can
    // give the same stream.
    if (stream->IsAttachedTo(src_parent_) && !stream->playing()) return *stream;
  }
  AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name_);
  // A warning and no limit: the stream is created all the same.
  if (Device::is_editor() && elements_.size() >= kTooManyStreams) WarnOfTooManyStreams();
  return BindStream(src_parent_->Add<SoundSource>());
}

AudioStream& AudioStreamContainer::BindStream(Ref<SoundSource> source) {
  // The reference survives growth of the vector, which moves the pointers and not the streams.
  return *elements_.emplace_back(std::make_shared<AudioStream>(std::move(source), *this));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  // A pool stream whose source was destroyed does not match the object, and so is removed too.
  if (stream.IsAttachedTo(src_parent_)) return;
  std::erase_if(elements_, [&](const auto& each) { return each.get() == &stream; });
}

std::shared_ptr<AudioStream> AudioStreamContainer::Find(std::string_view snd_name, bool searchInWholeSequence) const {
  for (const auto& stream : elements_) {
    if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) return stream;
  }
  return nullptr;
}

int AudioStreamContainer::Count(const CounterCallback& hook, std::string_view snd_name, int count) const {
  // The hook works on a copy: if 2 streams stopped and it adds 1 the answer is 3, but 2 if it
  // fails.
  int raised = count;
  return Utils::Try(LogPrefix(), [&] { hook(snd_name, raised); }) ? raised : count;
}

void AudioStreamContainer::WarnOfTooManyStreams() const {
  std::string text = fmt::format(
      "Too many [{}] sound streams are created for {} group.\n"
      "It is recommended to take measures to reduce their number.\nList active streams now:\n",
      elements_.size(), stream_type_name_);
  for (size_t i = 0; i < elements_.size(); ++i) {
    const AudioStream& stream = *elements_[i];
    if (stream.playing() && stream.IsAttachedTo(src_parent_)) text += fmt::format("{}. {}\n", i, stream.GetClipName());
  }
  AudioControllerBase::LogMessage(text, true);
}

}  // namespace Zuv::Audio
