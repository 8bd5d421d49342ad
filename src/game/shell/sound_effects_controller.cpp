#include "game/shell/sound_effects_controller.h"

#include "framework/audio/audio_controller_base.h"
#include "game/shell/static_params.h"

namespace {

struct Channel {
  bool isPlayingAny = false;
  std::vector<Ref<SoundTrack>> list_PlayQueue_SoundTrack;
  Ref<SoundTrack> soundTrackNOW;
};

Slot<Channel> channel;

void LineEnded(SoundTrack& track, bool, float, Ref<SoundClip>) {
  std::erase(channel->list_PlayQueue_SoundTrack, Ref<SoundTrack>(track));
  channel->isPlayingAny = false;
}

void StartNextSound(const Ref<SoundClip>& clip) {
  const Ref<SoundTrack> track = SoundTrack::PlaySound(clip, StaticParams::isSound() ? 1 : 0);
  channel->list_PlayQueue_SoundTrack.push_back(track);
  channel->soundTrackNOW = track;
  track->destroy_action += &LineEnded;
}

}  // namespace

Ref<SoundClip> SoundEffectsController::SelectSingle(std::string_view name) {
  return Zuv::Audio::AudioControllerBase::GetSound(name);
}

int SoundEffectsController::Play_By_Name(std::string_view name) {
  const Ref<SoundClip> clip = SelectSingle(name);
  if (!clip) return 0;
  if (!channel->isPlayingAny) {
    StartNextSound(clip);
    channel->isPlayingAny = true;
  }
  return clip->id();
}

int SoundEffectsController::Play_By_Name_Random(const std::vector<std::string>& names, bool) {
  return names.empty() ? 0 : Play_By_Name(Random::Pick(names));
}

int SoundEffectsController::StopAnd_Play_By_Name_Once(std::string_view name, bool) {
  StopAll();
  const Ref<SoundClip> clip = SelectSingle(name);
  if (!clip) return 0;
  StartNextSound(clip);
  return clip->id();
}

int SoundEffectsController::StopAnd_Play_By_Name_Random(const std::vector<std::string>& names, bool) {
  StopAll();
  return Play_By_Name_Random(names);
}

void SoundEffectsController::StopAll() {
  for (const Ref<SoundTrack>& track : std::exchange(channel->list_PlayQueue_SoundTrack, {})) {
    if (track && track->AudioSrc()) track->AudioSrc()->Stop();
  }
}

bool SoundEffectsController::IsThisClipEnded(int clip_id) {
  const Ref<SoundTrack>& track = channel->soundTrackNOW;
  return track && !track->ended() && track->clip()->id() == clip_id;
}

bool SoundEffectsController::isPlayingAny() { return channel->isPlayingAny; }

Ref<SoundTrack> SoundEffectsController::soundTrackNOW() { return channel->soundTrackNOW; }
