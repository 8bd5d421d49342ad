#pragma once

#include <memory>

#include "engine/device/host.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

class App;

// The real thing: a window, the sound card, the machine's clocks and its network.
class WindowHost final : public Host {
 public:
  // Throws std::runtime_error, with one line that a parent can read.
  explicit WindowHost(HostSettings settings);
  ~WindowHost() override;

  // Runs frames until the window is closed, the game quits or a stop signal comes.
  void Run(App& app);

  Vec2 window_size() const override { return size_; }
  void ResizeWindow(int width, int height) override;
  void KeepScreenAwake(bool awake) override;
  Picture& picture() override { return *picture_; }
  void ShowFrame() override;
  SoundDevice& sound() override { return *sound_; }
  std::int64_t utc_milliseconds() const override;
  int local_offset_seconds() const override;
  Reachability reachability() const override;
  bool OpenLink(const std::string& link) override;

 private:
  struct Video {
    Video();
    ~Video();
  };

  void HandleEvents(App& app);
  void Handle(const SDL_WindowEvent& event, App& app);
  void MeasureWindow();

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  // Before the picture, so that it opens while the renderer is made; after the window, so that a run without a display
  // says only that.
  std::unique_ptr<SoundDevice> sound_;
  std::unique_ptr<Picture> picture_;
  Vec2 size_{1};
  Vec2 pixels_per_point_{1};  // More than 1 on a high-DPI screen.
};

}  // namespace engine
