/*
 * Turns one-call requests into the base's builder chains. Each PlaySound overload gets a handler
 * from Play, adds pauses where it takes them, and hands it to Begin, which sets the options and
 * starts it. The overloads with a source then ask the started sound for its time left. When a name
 * has no clip, or a scene change keeps the service quiet, the sound in hand is
 * PlayingSound::Empty.
 */
#include "framework/audio/audio_controller.h"

namespace Zuv::Audio {
namespace {

// One pause per entry is enough even when some entries are pause marks, as AddIntervals ignores
// the surplus: "a", "||0.5", "b" with a pause of 1 waits 1 second, then 1.5. With a pause of 0 the
// list is empty and changes nothing.
AudioHandler WithPause(const AudioController::Names& names, float pause) {
  return AudioController::Play(names).AddIntervals(std::vector(pause > 0 ? names.size() : 0, pause));
}

// The group is set before Start because it is fixed afterwards. The handler comes by value, and
// its copies share one start reminder.
PlayingSound Begin(AudioHandler sound, StreamGroup group, float volume, bool loop, float pitch = 1,
                   Action callback = {}, const Ref<SoundSource>& source = {}) {
  return sound.Group(group).Volume(volume).Loop(loop).Pitch(pitch).OnComplete(std::move(callback)).Start(source);
}

}  // namespace

// Music here means the groups flagged as music-like, not just MUSIC.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
  is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  GetGroup(group).Mute(param, save_settings);
}

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
  return GetGroup(group).IsSoundPlaying(snd_name);
}

PlayingSound AudioController::PlaySound(Ref<SoundClip> clip, StreamGroup group, float volume, bool loop) {
  return Begin(Play(clip), group, volume, loop);
}

PlayingSound AudioController::PlaySound(std::string_view name, StreamGroup group, float volume, bool loop) {
  return Begin(Play(name), group, volume, loop);
}

PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> pauses, float volume,
                                        bool loop) {
  return Begin(Play(clips).Intervals(pauses), group, volume, loop);
}

PlayingSound AudioController::PlaySound(const Names& names, StreamGroup group, float pause, float volume, bool loop) {
  return Begin(WithPause(names, pause), group, volume, loop);
}

float AudioController::PlaySound(Ref<SoundClip> clip, const Ref<SoundSource>& source, StreamGroup group, float volume,
                                 bool loop, float pitch, Action callback) {
  return Begin(Play(clip), group, volume, loop, pitch, callback, source).TimeLeft();
}

float AudioController::PlaySound(std::string_view name, const Ref<SoundSource>& source, StreamGroup group, float volume,
                                 bool loop, float pitch, Action callback) {
  return Begin(Play(name), group, volume, loop, pitch, callback, source).TimeLeft();
}

float AudioController::PlaySound(Clips clips, const Ref<SoundSource>& source, StreamGroup group,
                                 std::vector<float> pauses, float volume, bool loop, float pitch, Action callback) {
  return Begin(Play(clips).Intervals(pauses), group, volume, loop, pitch, callback, source).TimeLeft();
}

float AudioController::PlaySound(const Names& names, const Ref<SoundSource>& source, StreamGroup group, float pause,
                                 float volume, bool loop, float pitch, Action callback) {
  return Begin(WithPause(names, pause), group, volume, loop, pitch, callback, source).TimeLeft();
}

}  // namespace Zuv::Audio
