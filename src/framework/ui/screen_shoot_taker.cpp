/*
 * Saves the screen to PNG files, either once at its present size or as a series that resizes the
 * screen for the entries of resolutions. Key presses arrive through KeyListener, and the series
 * runs as a coroutine over several frames. can_get_shot_ is false from the start of a series to
 * its end, so a second one can't begin meanwhile. The screen's first size is put back after the
 * last picture.
 */
#include "framework/ui/screen_shoot_taker.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/graphics/graphics.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/ui/key_listener.h"

namespace Zuv::Utility {
namespace {

constexpr float kMostAspectDifference = 0.1f;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

// 1104x621 at scale 2 gives (2208x1242), or (1242x2208) upright.
std::string ScreenResolution::ToString(bool isHorizontal) const {
  const int w = width * scale, h = height * scale;
  return isHorizontal ? fmt::format("({}x{})", w, h) : fmt::format("({}x{})", h, w);
}

// A portrait screen swaps the sides before the comparison. On a 16:9 screen (1.78) with aspects
// locked, 1280x720 is accepted, while 1366x1024 (1.33) is 0.44 away and is refused without
// resizing.
bool ScreenResolution::SetScreen(bool isHorizontal, bool lockingAspects, float aspect) const {
  const int w = isHorizontal ? width : height, h = isHorizontal ? height : width;
  const float own = static_cast<float>(w) / static_cast<float>(h);
  if (lockingAspects && std::abs(own - aspect) > kMostAspectDifference) {
    Log::Warning("The current aspect ratio[{}] is too different from the required ({}x{})[{}]", aspect, w, h, own);
    return false;
  }
  Screen::Resize(w, h);
  return true;
}

std::unique_ptr<ScreenShootTaker> ScreenShootTaker::Create(Key resizedCapture, Key notResizedCapture,
                                                           bool lockingAspects) {
  auto taker = std::make_unique<ScreenShootTaker>();
  taker->lockingAspects = lockingAspects;
  // Kept, so that the keys are known again when they are pressed.
  taker->resizedCaptureHotkey = resizedCapture;
  taker->defaultCaptureHotkey = notResizedCapture;
  if (notResizedCapture != Key::None) {
    KeyListener::AddKey(resizedCapture, {taker.get(), &ScreenShootTaker::TakeScreenShot});
    KeyListener::AddKey(notResizedCapture, {taker.get(), &ScreenShootTaker::TakeDefaultScreenShot});
  }
  return taker;
}

void ScreenShootTaker::AddКesolution(ScreenResolution resolution) {
  resolutions = Utils::CopyAndAddToEnd(std::move(resolutions), resolution);
}

void ScreenShootTaker::TakeScreenShot(Key key) {
  if (key != resizedCaptureHotkey || !can_get_shot_) return;
  can_get_shot_ = false;
  CoroutineHandler::Start(TakeSeries(this));
}

void ScreenShootTaker::TakeDefaultScreenShot(Key key) {
  if (key != defaultCaptureHotkey) return;
  Graphics::SaveShot(fmt::format("{}({}x{}).png", ShotName(), Screen::width(), Screen::height()));
}

std::string ScreenShootTaker::ShotName() const {
  const int64_t seconds = Device::utc_milliseconds() / 1000 + Device::local_offset_seconds();
  // The second modulo keeps the result in 0 to 86399 for negative values too: -1 gives 86399,
  // which is 23-59-59.
  const int64_t of_day = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  const std::string name = fmt::format("Sccreenshot_{:02}-{:02}-{:02}", of_day / 3600, of_day / 60 % 60, of_day % 60);
  Log::Info("Screen shot taken: {}", name);
  return folder.empty() ? name : fmt::format("{}/{}", folder, name);
}

Steps ScreenShootTaker::TakeSeries(Ref<ScreenShootTaker> taker) {
  const std::string name = taker->ShotName();
  taker->OnScreenShutter(true);
  // Read before the first resize, as these values decide the orientation, serve as the measure for
  // each entry and restore the screen at the end.
  const int width = Screen::width(), height = Screen::height();
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const bool horizontal = aspect > 1;
  co_await EndOfFrame();
  // The taker may be destroyed during a wait, so its Ref is tested again before each entry, and
  // the entry is copied.
  for (size_t i = 0; taker && i < taker->resolutions.size(); ++i) {
    const ScreenResolution resolution = taker->resolutions[i];
    if (!resolution.SetScreen(horizontal, taker->lockingAspects, aspect)) continue;
    co_await EndOfFrame();
    Graphics::SaveShot(fmt::format("{}{}.png", name, resolution.ToString(horizontal)),
                       static_cast<float>(resolution.scale));
    co_await EndOfFrame();
  }
  // Runs even when the taker is gone, since the screen may still have a picture's size.
  Screen::Resize(width, height);
  if (!taker) co_return;
  taker->OnScreenShutter(false);
  taker->can_get_shot_ = true;
}

}  // namespace Zuv::Utility
