#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/device/device.h"

namespace engine {

class Picture;
class SoundDevice;

// What a run is given at its start.
struct HostSettings {
  std::string title;
  std::string app_id;
  std::string app_version;
  Platform platform = Platform::Desktop;
  bool development_build = false;
  std::string locale = "en_US";
  std::uint64_t seed = 1;

  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool may_turn_upright = false;

  std::vector<std::string> content_folders;  // a later one lies over the earlier ones
  std::string data_folder;
  std::string cache_folder;
  std::string trusted_certificates;  // a PEM file; empty for the system's own
};

// The one seam between the game and the world. A host also feeds InputFeed and calls the App's frames.
// There is one at a time, and it outlives the app.
class Host {
 public:
  static Host& current();

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  const HostSettings& settings() const { return settings_; }

  // In pixels.
  virtual Vec2 window_size() const = 0;
  virtual void ResizeWindow(int width, int height) = 0;
  // The part of the window that no notch covers, from its bottom left.
  virtual Rect safe_area() const { return Rect::Between(Vec2(0), window_size()); }
  virtual void KeepScreenAwake(bool awake) = 0;

  virtual Picture& picture() = 0;
  // Called at the point in each frame where it is ready to be seen.
  virtual void ShowFrame() = 0;
  virtual SoundDevice& sound() = 0;

  virtual std::int64_t utc_milliseconds() const = 0;
  virtual int local_offset_seconds() const = 0;

  virtual Reachability reachability() const = 0;
  virtual bool MayConnectTo(const std::string& /*server*/) const { return true; }
  // The link has been checked.
  virtual bool OpenLink(const std::string& link) = 0;

 protected:
  explicit Host(HostSettings settings);

  HostSettings settings_;
};

}  // namespace engine
