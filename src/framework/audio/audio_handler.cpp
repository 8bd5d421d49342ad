/*
 * Collects clips and options for a sound and starts it in one of the service's groups. Before
 * Start the options are kept here; afterwards volume, pitch, loop, bus and callbacks pass through
 * to the playing sound, while the rest are refused with an error. Start either joins a playing
 * sound of the same name, if duplicates are off, or takes a stream from the group. In the editor a
 * reminder logs an error when a builder goes away without Start.
 */
#include "framework/audio/audio_handler.h"

#include "engine/device/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"

namespace Zuv::Audio {
namespace {

constexpr float kSpareSeconds = 0.1f;

}  // namespace

// Shared by the copies of one builder; the last of them to go complains.
struct AudioHandler::StartReminder {
  ~StartReminder() {
    if (due) AudioControllerBase::LogMessage("Sound won't be played because you did not call Start()\n" + clip, true);
  }

  std::string clip;
  bool due = true;
};

// Outside the editor, or with no clips, there is no reminder and DisableWarning does nothing.
AudioHandler::AudioHandler(std::vector<Ref<SoundClip>> clips) : audio_clips_(std::move(clips)) {
  if (audio_clips_.empty() || !Device::is_editor()) return;
  reminder_ = std::make_shared<StartReminder>();
  if (audio_clips_.front()) reminder_->clip = audio_clips_.front()->name();
}

AudioHandler& AudioHandler::Group(int index) {
  if (MayChange("Group")) stream_group_id_ = index;
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (MayChange("AllowDuplicate")) duplicates_allowed_ = allow;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (MayChange("Ignore Pause")) ignore_pause_ = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
  if (MayChange("Intervals")) intervals_ = std::move(intervals);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& intervals) {
  if (intervals.empty() || !MayChange("Intervals")) return *this;
  if (intervals_.empty()) return Intervals(intervals);
  // The shorter list sets the limit: {0, 0.5} plus {1, 1, 1} gives {1, 1.5}.
  for (size_t i = 0; i < std::min(intervals.size(), intervals_.size()); ++i) intervals_[i] += intervals[i];
  return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
  // A negative volume counts as 1.
  volume_ = volume < 0 ? 1 : volume;
  if (isSoundStarted()) playingSound_.Volume(volume);
  return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
  pitch_ = pitch;
  if (isSoundStarted()) playingSound_.Pitch(pitch);
  return *this;
}

AudioHandler& AudioHandler::Loop(bool loop) {
  loop_ = loop;
  if (isSoundStarted()) playingSound_.Loop(loop);
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(Ref<SoundBus> bus) {
  mixer_group_ = std::move(bus);
  if (isSoundStarted()) playingSound_.MixerGroup(mixer_group_);
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action callback) {
  if (isSoundStarted()) {
    playingSound_.OnComplete(std::move(callback));
  } else if (callback) {
    complete_action_.push_back(std::move(callback));
  }
  return *this;
}

PlayingSound AudioHandler::Start(const Ref<SoundSource>& source) {
  // Comes before the early returns, so a Start that plays nothing logs no reminder.
  DisableWarning();
  if (audio_clips_.empty()) {
    for (const Action& callback : std::exchange(complete_action_, {})) PlayingSound::Empty.OnComplete(callback);
    return PlayingSound::Empty;
  }
  // Nothing starts during the quiet part of a scene change; the callbacks stay in the list.
  if (!AudioControllerBase::IsValidPlay()) return PlayingSound::Empty;

  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id_);
  const Ref<SoundClip>& first = audio_clips_.front();
  playingSound_ = !duplicates_allowed_ && first ? group.GetPlaying(first->name()) : PlayingSound::Empty;
  if (playingSound_.IsPlaying()) {
    Join(playingSound_);
  } else {
    group.OnPrepareNewSound();
    AudioStream& stream = source ? group.BindStream(source) : group.GetEmpty();
    // The flag is true for a lone clip with no pauses, not even a pause of 0.
    playingSound_ = stream.Play(*this, audio_clips_.size() == 1 && intervals_.empty());
  }
  complete_action_.clear();
  return playingSound_;
}

// Intervals and ignore_pause_ are not passed on; the playing sound keeps its own.
void AudioHandler::Join(const PlayingSound& sound) {
  for (const Action& callback : complete_action_) sound.OnComplete(callback);
  sound.Volume(volume_).Pitch(pitch_).MixerGroup(mixer_group_).Loops(repeats());
}

void AudioHandler::DisableWarning() {
  if (reminder_) reminder_->due = false;
}

// A 2 second clip at pitch 2 after a pause of 0.5 gives 0.1 + 0.5 + 1, plus one frame. Pitch
// counts by its size, so -2 takes as long as 2.
float AudioHandler::CalculateFullLength() const {
  float total = kSpareSeconds;
  for (size_t i = 0; i < audio_clips_.size(); ++i) {
    if (i < intervals_.size()) total += intervals_[i];
    if (audio_clips_[i]) total += audio_clips_[i]->length() / std::abs(pitch_) + Time::delta();
  }
  return total;
}

bool AudioHandler::MayChange(std::string_view option) const {
  if (isSoundStarted()) AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", option), true);
  return !isSoundStarted();
}

}  // namespace Zuv::Audio
