#pragma once

#include "engine/device/screen.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/get_screen.h"

namespace Zuv {

// Keeps its rectangle stretched over the screen's safe area. Its parent is the whole screen.
class SafeAreaContainer : public Component {
 public:
  static void Describe(Schema<SafeAreaContainer>& schema);

  static Rect SafeArea() { return Screen::safe_area(); }
  static Vec3 MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().min(), 0}); }
  static Vec3 MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().max(), 0}); }
  static Vec3 CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().center(), 0}); }
  static float left() { return MinSafeAreaWorld().x; }
  static float right() { return MaxSafeAreaWorld().x; }
  static float bottom() { return MinSafeAreaWorld().y; }
  static float top() { return MaxSafeAreaWorld().y; }

  // An ignored axis keeps the whole screen.
  static void Refresh(UiRect& rect, bool IgnoreX = false, bool IgnoreY = false);
  static void Refresh(Rect safeArea, UiRect& rect, bool IgnoreX, bool IgnoreY);
  void Refresh();

  void OnCreated() override;
  void OnFrame() override { Refresh(); }

 private:
  bool ignoreX = false, ignoreY = false;
  Ref<UiRect> container;
  Rect lastSafeArea;
};

}  // namespace Zuv
