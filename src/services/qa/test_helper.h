#pragma once

#include <deque>

#include "services/qa/hidden_information.h"

namespace Zuv {

// The testers' overlay: a draggable frame-rate button, what the scene and the ads are doing, a time-scale slider, and
// the errors logged since it was switched on. It lives on the service container until the panel removes it.
class HiddenInformation::TestHelper : public Component {
 public:
  // The error log keeps the newest entries within this many bytes; each entry is cut to the second.
  static constexpr size_t kMostLogBytes = 64 * 1024, kMostEntryBytes = 2 * 1024;
  static constexpr size_t kWrapColumns = 55;
  static constexpr int kStackLines = 3;

  static void Describe(Schema<TestHelper>& /*schema*/) {}
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void OnGui() override;

  void Record(LogLevel level, std::string_view message);
  int errorsCount = 0;
  bool open = true, openErrorsLog = false;
  const std::string& totalSystemInfo() const { return totalSystemInfo_; }
  std::string ErrorsText() const;
  Rect mainBtnRect;

 private:
  void CountShown() { ++interShownCount; }
  void SceneChanged(const std::string& /*previous*/, const std::string& /*next*/) { scene_since_ = Time::now(); }
  void Rebuild();

  Rect systemInfoRect, errorContentRect;
  std::deque<std::string> errorsList;
  size_t errors_bytes_ = 0;
  int additionalLine = 0, bannerVisibleTime = 0, interShownCount = 0, lastFPS = 0;
  double nextUpdateTime = 0, scene_since_ = 0;
  bool drag = false, firstChange = true, ui_was_enabled_ = true;
  std::string totalSystemInfo_, errorContent;
  Vec2 scrollPosition{}, startTouch{};
  float fontSize = 14;
};

}  // namespace Zuv
