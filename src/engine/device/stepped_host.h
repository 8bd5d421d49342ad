#pragma once

#include <memory>

#include "engine/device/host.h"

namespace engine {

class App;

// A host that its caller steps, 1/60 s a frame, with no display, sound card or clock of its own.
// Its network is this machine's loopback and nothing else, and its links are only written down.
class SteppedHost : public Host {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

  explicit SteppedHost(HostSettings settings);
  ~SteppedHost() override;

  // Time passes, and a frame runs unless the app is in the background.
  void Step(App& app);
  double seconds_stepped() const { return static_cast<double>(steps_) / kFramesPerSecond; }

  // The world, as the caller would have it.
  using Host::settings;
  HostSettings& settings() { return settings_; }
  void set_safe_area(Rect area) { safe_area_ = area; }
  void set_reachability(Reachability reachability) { reachability_ = reachability; }
  void SkipDays(double days);
  // In place of the silent device.
  void set_sound(std::unique_ptr<SoundDevice> sound);

  const std::vector<std::string>& opened_links() const { return opened_links_; }
  bool screen_kept_awake() const { return screen_kept_awake_; }

  Vec2 window_size() const override { return {settings_.width, settings_.height}; }
  void ResizeWindow(int width, int height) override;
  Rect safe_area() const override { return safe_area_.empty() ? Host::safe_area() : safe_area_; }
  void KeepScreenAwake(bool awake) override { screen_kept_awake_ = awake; }
  // Made when first asked for, so a run without a shot never touches OpenGL.
  Picture& picture() override;
  void ShowFrame() override {}
  SoundDevice& sound() override { return *sound_; }
  std::int64_t utc_milliseconds() const override;
  int local_offset_seconds() const override { return 0; }
  Reachability reachability() const override { return reachability_; }
  bool MayConnectTo(const std::string& server) const override;
  bool OpenLink(const std::string& link) override;

 private:
  std::int64_t steps_ = 0;
  std::int64_t skipped_milliseconds_ = 0;
  Rect safe_area_;
  Reachability reachability_ = Reachability::LocalNetwork;
  bool screen_kept_awake_ = false;
  std::vector<std::string> opened_links_;
  std::unique_ptr<SoundDevice> sound_;
  std::unique_ptr<Picture> picture_;
};

}  // namespace engine
