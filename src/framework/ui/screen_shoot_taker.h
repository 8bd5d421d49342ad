#pragma once

#include "engine/input/key.h"
#include "engine/prelude.h"

namespace Zuv::Utility {

// A size for the store's pictures, drawn `scale` times larger.
struct ScreenResolution {
  int width = 0, height = 0, scale = 1;

  // "(WxH)" at full scale, turned upright when the screen is.
  std::string ToString(bool isHorizontal) const;
  // False, with a warning, when aspects are locked and this one differs too much from the screen's.
  bool SetScreen(bool isHorizontal, bool lockingAspects, float aspect) const;
};

// A developer's camera: one key takes a picture of the screen as it is, the other takes a series at the sizes that
// the stores ask for. The pictures go to the working folder.
class ScreenShootTaker : public Tracked {
 public:
  static std::unique_ptr<ScreenShootTaker> Create(Key resizedCapture, Key notResizedCapture, bool lockingAspects);
  ~ScreenShootTaker() { Expire(); }

  void AddКesolution(ScreenResolution resolution);
  void TakeScreenShot(Key key);
  void TakeDefaultScreenShot(Key key);
  bool canGetShot() const { return can_get_shot_; }

  // True when a series begins, false when it ends.
  Event<bool> OnScreenShutter;

  std::vector<ScreenResolution> resolutions{{1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
  bool lockingAspects = false;
  // Where the pictures go: the working folder when empty.
  std::string folder;
  Key resizedCaptureHotkey = Key::None, defaultCaptureHotkey = Key::None;

 private:
  static Steps TakeSeries(Ref<ScreenShootTaker> taker);
  std::string ShotName() const;

  bool can_get_shot_ = true;
};

}  // namespace Zuv::Utility
