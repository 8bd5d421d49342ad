#include "framework/audio/audio_controller.h"
#include "game/shell/static_params.h"

using Zuv::Audio::AudioController;
using Zuv::Audio::StreamGroup;

bool StaticParams::isSound() { return !AudioController::GetGroup(StreamGroup::FX).IsMuted(); }

void StaticParams::set_isSound(bool on) { AudioController::MuteStreams(StreamGroup::FX, !on); }

bool StaticParams::isMusic() { return !AudioController::GetGroup(StreamGroup::MUSIC).IsMuted(); }

void StaticParams::set_isMusic(bool on) { AudioController::MuteStreams(StreamGroup::MUSIC, !on); }
