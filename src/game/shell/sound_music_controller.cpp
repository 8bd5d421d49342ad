#include "game/shell/sound_music_controller.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

using namespace Zuv;

namespace {

constexpr std::string_view musics[] = {"music1", "music2", "music3", "music4"};
// A tune shorter than this is repeated before the next is drawn.
constexpr float kLeastSecondsOfATune = 10;

Slot<std::string_view> music;

}  // namespace

void SoundMusicController::Init() {
  AwakeStatic::Done();
  NextFrameCall::Add(&PlayMusic);
}

void SoundMusicController::PlayMusic() {
  if (music->empty()) {
    *music = Random::Pick(musics);
    DelayedCallHandler::DelayedCallScaled([] { *music = {}; }, kLeastSecondsOfATune, true);
  }
  DelayedCallHandler::DelayedCallScaled(&PlayMusic, Audio::AudioControllerBase::PlayMusic(*music).TimeLeft(), true);
}
