/*
 * Drives an app on a simulated clock: each step moves the date on by a sixtieth of a second,
 * however long it really took, and the app sees the window, network and sound that the caller has
 * set.
 */
#include "engine/device/stepped_host.h"

#include "engine/app.h"
#include "engine/audio/mixer.h"
#include "engine/device/web_request.h"
#include "engine/graphics/picture.h"

namespace engine {
namespace {

constexpr std::int64_t kFirstDate = 1'748'779'200'000;  // 2025-06-01 12:00 UTC
constexpr double kMillisecondsPerDay = 24 * 60 * 60 * 1000;

}  // namespace

SteppedHost::SteppedHost(HostSettings settings)
    : Host(std::move(settings)), sound_(std::make_unique<SilentSoundDevice>()) {}

SteppedHost::~SteppedHost() = default;

void SteppedHost::Step(App& app) {
  ++steps_;
  // The step is counted already, so the date moves on in the background too, while frames and web
  // requests stand still.
  if (app.in_background()) return;
  // Frames would otherwise race ahead of the network, and a quick answer would seem to take minutes.
  WebRequest::AdvanceAll(kFrameSeconds);
  app.RunFrame(kFrameSeconds);
}

void SteppedHost::SkipDays(double days) { skipped_milliseconds_ += std::llround(days * kMillisecondsPerDay); }

void SteppedHost::set_sound(std::unique_ptr<SoundDevice> sound) {
  // The mixer gets the new device while the old one still exists; the assignment then destroys the
  // old one.
  Mixer::Use(*sound);
  sound_ = std::move(sound);
}

void SteppedHost::ResizeWindow(int width, int height) {
  settings_.width = width;
  settings_.height = height;
}

Picture& SteppedHost::picture() {
  if (!picture_) picture_ = OpenOffscreenPicture();
  return *picture_;
}

std::int64_t SteppedHost::utc_milliseconds() const {
  // Multiplied before it is divided, so that rounding does not add up: 1 step gives 16 ms, 3 give
  // 50 and 60 give 1000.
  return kFirstDate + skipped_milliseconds_ + steps_ * 1000 / kFramesPerSecond;
}

bool SteppedHost::MayConnectTo(const std::string& server) const { return WebRequest::IsLoopback(server); }

bool SteppedHost::OpenLink(const std::string& link) {
  opened_links_.push_back(link);
  return true;
}

}  // namespace engine
