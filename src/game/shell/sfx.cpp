/*
 * Plays effects by name as sound tracks and reports their start and finish. Single sounds are left
 * to themselves, while loops are kept by name in list_loops until StopLoop or OnDisabled silences
 * them.
 */
#include "game/shell/sfx.h"

#include "game/shell/sound_effects_controller.h"
#include "game/shell/static_params.h"

namespace {

constexpr float kEndless = 2147483648.f;

struct TalkParams {
  std::string targetName;
  Ref<SoundTrack> track;
};

Slot<std::vector<TalkParams>> list_loops;

void Finished(SoundTrack& track, bool, float, Ref<SoundClip>) { SFX::OnSFXFinished(track); }

void Announce(SoundTrack& track) {
  // The handler is attached before the start is reported, so that a track ended by a listener
  // still reports its finish.
  track.destroy_action += &Finished;
  SFX::OnSFXStarted(track);
}

void Silence(const Ref<SoundTrack>& track) {
  if (!track) return;
  if (track->AudioSrc()) track->AudioSrc()->Stop();
  Destroy(Ref<SceneObject>(track->object()));
}

auto FindLoop(std::string_view name) { return std::ranges::find(*list_loops, name, &TalkParams::targetName); }

}  // namespace

void SFX::Play(std::string_view name, float volume) {
  const Ref<SoundClip> clip = SoundEffectsController::SelectSingle(name);
  if (clip && StaticParams::isSound()) Announce(*SoundTrack::PlaySound(clip, volume));
}

void SFX::PlayLoop(std::string_view name, float volume) {
  const Ref<SoundClip> clip = SoundEffectsController::SelectSingle(name);
  // A name loops once at most: a second call is ignored, its volume included.
  if (FindLoop(name) != list_loops->end() || !clip || !StaticParams::isSound()) return;
  const Ref<SoundTrack> track = SoundTrack::PlaySound(clip, volume, 1, kEndless);
  list_loops->push_back({std::string(name), track});
  Announce(*track);
}

void SFX::StopLoop(std::string_view name) {
  const auto loop = FindLoop(name);
  if (loop == list_loops->end()) return;
  // The track may be gone already; its entry is erased all the same, so the name can loop again.
  Silence(loop->track);
  list_loops->erase(loop);
}

void SFX::OnDisabled() {
  // The list is emptied before the first track is silenced, so that nothing called on the way
  // finds old entries or disturbs the loop.
  for (const TalkParams& loop : std::exchange(*list_loops, {})) Silence(loop.track);
}
