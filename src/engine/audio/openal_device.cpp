#include "engine/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <utility>

#include "engine/audio/opening_sound_device.h"
#include "engine/audio/opus_reader.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/content.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kStreamFromSeconds = 12;
// Two seconds are queued ahead, so that music plays on through a slow scene load.
constexpr size_t kStreamBuffers = 8;
constexpr size_t kStreamBufferSamples = OpusReader::kRate * OpusReader::kChannels / 4;
// A stream waits for its decoder only while fewer buffers than this are queued: the rest join when they are ready.
constexpr size_t kStreamBuffersWaitedFor = 2;
// About 11 MB, more than a scene's lines and effects. Beyond it, decoded clips that are not playing are dropped.
constexpr double kMaxDecodedSeconds = 60;
constexpr double kRingOutSeconds = 0.15;

// Decodes a stream on a thread of its own, up to kStreamBuffers pieces ahead of what has been taken, so that starting
// music does not hold up the frame. At the end of the file it starts again if it loops, and else waits.
class StreamDecoder {
 public:
  // Throws ContentError, as the reader does.
  StreamDecoder(const std::string& file, double from) : reader_(file) {
    if (from > 0) reader_.Seek(from);
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  void set_loop(bool loop) {
    const std::lock_guard lock(mutex_);
    loop_ = loop;
    if (loop) ended_ = false;  // A stream at its end goes round again.
    wake_.notify_all();
  }

  // The next piece, if one is ready; with `wait`, unless the stream has ended. Throws the decoder's ContentError.
  std::optional<std::vector<int16_t>> Take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) ready_or_over_.wait(lock, [this] { return !ready_.empty() || ended_ || failure_; });
    if (ready_.empty()) {
      if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
      return std::nullopt;
    }
    std::vector<int16_t> piece = std::move(ready_.front());
    ready_.pop_front();
    wake_.notify_all();
    return piece;
  }

 private:
  bool Busy() const { return ready_.size() < kStreamBuffers && !ended_ && !failure_; }

  void Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return Busy(); })) {
      const bool loop = loop_;
      lock.unlock();
      std::vector<int16_t> piece(kStreamBufferSamples);
      std::exception_ptr failure;
      try {
        size_t count = reader_.Read(piece);
        if (count == 0 && loop) {
          reader_.Seek(0);
          count = reader_.Read(piece);
        }
        piece.resize(count);
      } catch (const ContentError&) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure) {
        failure_ = failure;
      } else if (piece.empty()) {
        ended_ = !loop_;  // Unless it was asked to loop meanwhile.
      } else {
        ready_.push_back(std::move(piece));
      }
      ready_or_over_.notify_all();
    }
  }

  OpusReader reader_;  // Only the decoder's thread reads it once that has begun.
  std::mutex mutex_;
  std::condition_variable_any wake_, ready_or_over_;
  std::deque<std::vector<int16_t>> ready_;
  bool loop_ = false, ended_ = false;
  std::exception_ptr failure_;
  std::jthread thread_;  // Last, so that it stops before the rest goes.
};

ALint SourceValue(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

struct OpenAlDevice::Context {
  explicit Context(Output output)
      : device(output == Output::Card ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr), alcCloseDevice) {
    static constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT,
                                                 ALC_FREQUENCY,
                                                 LoopbackSoundDevice::kRate,
                                                 0};
    if (device) {
      context = alcCreateContext(device.get(), output == Output::Card ? nullptr : kLoopbackFormat);
    }
    if (!context) throw std::runtime_error("No sound output can be opened");
    alcMakeContextCurrent(context);
  }
  ~Context() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  ALCcontext* context = nullptr;
};

struct OpenAlDevice::Buffer {
  Buffer() { alGenBuffers(1, &id); }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &id); }

  void Fill(std::span<const int16_t> samples) {
    alBufferData(id, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), OpusReader::kRate);
    seconds = static_cast<double>(samples.size()) / OpusReader::kChannels / OpusReader::kRate;
  }

  ALuint id = 0;
  double seconds = 0;
};

// One OpenAL source, playing either a whole decoded clip or a stream.
class OpenAlDevice::Channel {
 public:
  Channel() {
    alGenSources(1, &source_);
    // The clips are finished stereo: no panning or headphone filter is wanted.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  Channel(const Channel&) = delete;
  ~Channel() { alDeleteSources(1, &source_); }

  void Load(std::shared_ptr<Buffer> whole, double from) {
    whole_ = std::move(whole);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole_->id));
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(from));
  }

  void OpenStream(const std::string& file, double from) { stream_ = std::make_unique<Stream>(file, from); }

  void Adjust(const VoiceSettings& settings) {
    settings_ = settings;
    if (stream_) stream_->decoder.set_loop(settings.loop);
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSourcei(source_, AL_LOOPING, settings.loop && !stream_);
    const ALint state = SourceValue(source_, AL_SOURCE_STATE);
    if (settings.paused) {
      alSourcePause(source_);
    } else if (state == AL_PAUSED || (whole_ && (state == AL_INITIAL || (state == AL_STOPPED && settings.loop)))) {
      alSourcePlay(source_);
    }
  }

  // Tops up a stream's queue, and starts it when it is new or has run dry.
  void Feed() {
    if (!stream_ || settings_.paused) return;
    const bool dry = SourceValue(source_, AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = SourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint id = 0;
      alSourceUnqueueBuffers(source_, 1, &id);
    }
    size_t queued = static_cast<size_t>(SourceValue(source_, AL_BUFFERS_QUEUED));
    while (queued < kStreamBuffers && QueueNext(queued < kStreamBuffersWaitedFor)) ++queued;
    if (dry && queued > 0) alSourcePlay(source_);
  }

  std::optional<double> ring_out_left;

 private:
  struct Stream {
    Stream(const std::string& file, double from) : decoder(file, from) {}

    std::array<Buffer, kStreamBuffers> ring;
    size_t next = 0;
    StreamDecoder decoder;  // Last, so that its thread stops first.
  };

  bool QueueNext(bool wait) {
    const std::optional<std::vector<int16_t>> piece = stream_->decoder.Take(wait);
    if (!piece) return false;
    Buffer& buffer = stream_->ring[stream_->next++ % kStreamBuffers];
    buffer.Fill(*piece);
    alSourceQueueBuffers(source_, 1, &buffer.id);
    return true;
  }

  ALuint source_ = 0;
  VoiceSettings settings_;
  std::shared_ptr<Buffer> whole_;
  std::unique_ptr<Stream> stream_;
};

OpenAlDevice::OpenAlDevice(Output output) : output_(output), context_(std::make_unique<Context>(output)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::shared_ptr<OpenAlDevice::Buffer> OpenAlDevice::Decoded(const SoundClip& clip) {
  if (const auto known = decoded_.find(clip.file()); known != decoded_.end()) return known->second;
  if (decoded_seconds_ > kMaxDecodedSeconds) {
    std::erase_if(decoded_, [this](const auto& entry) {
      const bool idle = entry.second.use_count() == 1;
      if (idle) decoded_seconds_ -= entry.second->seconds;
      return idle;
    });
  }
  OpusReader reader(clip.file());
  const auto frames = static_cast<size_t>(std::lround(reader.length() * OpusReader::kRate));
  std::vector<int16_t> samples(frames * OpusReader::kChannels);
  samples.resize(reader.Read(samples));
  auto buffer = std::make_shared<Buffer>();
  buffer->Fill(samples);
  decoded_seconds_ += buffer->seconds;
  return decoded_[clip.file()] = buffer;
}

SoundDevice::Voice OpenAlDevice::Begin(const SoundClip& clip, double from_seconds, const VoiceSettings& settings) {
  auto channel = std::make_unique<Channel>();
  try {
    if (clip.length() >= kStreamFromSeconds) {
      channel->OpenStream(clip.file(), from_seconds);
    } else {
      channel->Load(Decoded(clip), from_seconds);
    }
    channel->Adjust(settings);
    channel->Feed();
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return kNoVoice;
  }
  channels_[++last_voice_] = std::move(channel);
  return last_voice_;
}

void OpenAlDevice::Adjust(Voice voice, const VoiceSettings& settings) {
  if (const auto found = channels_.find(voice); found != channels_.end()) {
    found->second->Adjust(settings);
  }
}

void OpenAlDevice::Stop(Voice voice) { channels_.erase(voice); }

void OpenAlDevice::RingOut(Voice voice) {
  if (const auto found = channels_.find(voice); found != channels_.end()) {
    found->second->ring_out_left = kRingOutSeconds;
  }
}

void OpenAlDevice::Advance(double seconds) {
  std::erase_if(channels_, [seconds](const auto& entry) {
    Channel& channel = *entry.second;
    if (channel.ring_out_left) return (*channel.ring_out_left -= seconds) <= 0;
    try {
      channel.Feed();
      return false;
    } catch (const ContentError& error) {
      Log::Error("{}", error.what());
      return true;
    }
  });
}

void OpenAlDevice::Suspend(bool suspended) {
  if (output_ != Output::Card) return;
  (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context_->device.get());
}

void OpenAlDevice::Mix(float* stereo, int frames) { alcRenderSamplesSOFT(context_->device.get(), stereo, frames); }

void LoopbackSoundDevice::Advance(double seconds) {
  OpenAlDevice::Advance(seconds);
  frames_due_ += seconds * kRate;
  const int frames = static_cast<int>(std::lround(frames_due_));
  frames_due_ -= frames;
  const size_t start = mixed_.size();
  mixed_.resize(start + static_cast<size_t>(frames) * OpusReader::kChannels);
  if (frames > 0) Mix(mixed_.data() + start, frames);
}

std::vector<float> LoopbackSoundDevice::TakeOutput() { return std::exchange(mixed_, {}); }

std::unique_ptr<SoundDevice> OpenSoundCard() {
  try {
    return std::make_unique<OpenAlDevice>(OpenAlDevice::Output::Card);
  } catch (const std::runtime_error& error) {
    Log::Warning("{}: the game plays silently", error.what());
    return std::make_unique<SilentSoundDevice>();
  }
}

std::unique_ptr<SoundDevice> OpenSoundCardAside() {
  return std::make_unique<OpeningSoundDevice>([] { return std::make_unique<OpenAlDevice>(OpenAlDevice::Output::Card); },
                                              "the game plays silently");
}

}  // namespace engine
