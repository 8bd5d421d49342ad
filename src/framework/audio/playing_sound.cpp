/*
 * Lets callers steer a started sound without owning its stream. A handle holds a weak reference
 * and the stream's turn at the start, and its calls go through Access, which answers null once
 * that turn is over. Setters then do nothing, while a late listener is handed to NextFrameCall
 * instead of being lost.
 */
#include "framework/audio/playing_sound.h"

#include "engine/device/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/next_frame_call.h"

namespace Zuv::Audio {
namespace {

constexpr std::string_view wrongOnCompleteSubscribe =
    "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these conditions, "
    "the event will never be triggered.\nYou can use the Onstop event that will be triggered when sound is "
    "interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

}  // namespace

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
  // An idle stream gives the same empty handle as a null one.
  if (!stream || !stream->playing()) return;
  stream_ = stream;
  turn_ = stream->turn();
  allowWarnings_ = true;
}

bool PlayingSound::IsSequence() const {
  const auto stream = Access();
  return stream && stream->IsSequence();
}

float PlayingSound::TimeLeft() const {
  const auto stream = Access();
  return stream ? stream->GetTimeLeft() : kIdleTimeLeft;
}

int PlayingSound::Loops() const {
  const auto stream = Access();
  return stream ? stream->GetLoops() : 0;
}

PlayingSound PlayingSound::Volume(float volume) const {
  if (const auto stream = Access()) stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
  if (const auto stream = Access()) stream->SetPitch(pitch);
  return *this;
}

PlayingSound PlayingSound::MixerGroup(Ref<SoundBus> bus) const {
  if (const auto stream = Access()) stream->SetOutputMixerGroup(std::move(bus));
  return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
  if (const auto stream = Access()) stream->SetLoops(repetitions);
  return *this;
}

PlayingSound PlayingSound::OnComplete(Action callback) const {
  if (!callback) return *this;
  if (const auto stream = Access()) {
    stream->OnComplete.push_back(std::move(callback));
    // An endless sound keeps the listener too, as its loop may still be switched off.
    if (stream->GetLoops() < 0) WarnOfEndlessSound();
  } else {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound PlayingSound::OnStop(Action callback) const {
  if (!callback) return *this;
  if (const auto stream = Access()) {
    stream->OnStop += std::move(callback);
  } else {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

void PlayingSound::Stop() const {
  if (const auto stream = Access()) stream->Stop();
}

Wait PlayingSound::operator co_await() const {
  // The copy lets the wait outlive this handle. It also goes on while IsValidPlay is false, even
  // if the sound is over.
  return While([sound = *this] { return sound.IsPlaying() || !AudioControllerBase::IsValidPlay(); });
}

void PlayingSound::WarnOfEndlessSound() {
  if (Device::is_editor()) AudioControllerBase::LogMessage(wrongOnCompleteSubscribe, true);
}

std::shared_ptr<AudioStream> PlayingSound::Held() const {
  auto stream = stream_.lock();
  // Streams are reused. A handle from turn 4 stops matching when Stop makes it 5, even if the
  // stream is already playing another sound.
  return stream && stream->turn() == turn_ ? stream : nullptr;
}

std::shared_ptr<AudioStream> PlayingSound::Access() const {
  auto stream = Held();
  // allowWarnings_ is set when a handle is bound to a playing sound, so the message is about one
  // that has since ended.
  if (!stream && allowWarnings_) {
    AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  }
  return stream;
}

}  // namespace Zuv::Audio
