/*
 * Turns the safe area from screen units into anchors, which are fractions of the screen, and sets
 * them on a rectangle. OnFrame repeats this, but the anchors are written only when the area has
 * changed.
 */
#include "framework/ui/safe_area_container.h"

#include "framework/core/next_frame_call.h"

namespace Zuv {

void SafeAreaContainer::Describe(Schema<SafeAreaContainer>& schema) {
  schema.Field("ignoreX", &SafeAreaContainer::ignoreX);
  schema.Field("ignoreY", &SafeAreaContainer::ignoreY);
}

void SafeAreaContainer::Refresh(UiRect& rect, bool IgnoreX, bool IgnoreY) {
  Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(Rect safeArea, UiRect& rect, bool IgnoreX, bool IgnoreY) {
  const Vec2 screen = Screen::size();
  // Dividing by a zero size would be meaningless, so the work waits for the next frame, which
  // reads the safe area anew.
  if (screen.x <= 0 || screen.y <= 0) {
    return NextFrameCall::Add({rect, [&rect, IgnoreX, IgnoreY] { Refresh(rect, IgnoreX, IgnoreY); }});
  }
  if (IgnoreX) safeArea = {0, safeArea.y, screen.x, safeArea.height};
  if (IgnoreY) safeArea = {safeArea.x, 0, safeArea.width, screen.y};
  // On a 1000x2000 screen, a full-width safe area from y 100 to 1900 gives anchors (0, 0.05) and
  // (1, 0.95).
  rect.set_anchors({safeArea.min() / screen, safeArea.max() / screen});
}

void SafeAreaContainer::Refresh() {
  if (!container || SafeArea() == lastSafeArea) return;
  lastSafeArea = SafeArea();
  Refresh(lastSafeArea, *container, ignoreX, ignoreY);
}

void SafeAreaContainer::OnCreated() {
  container = Get<UiRect>();
  if (!container) Log::Error("Cannot apply the safe area: {} has no UI rectangle", name());
  Refresh();
}

}  // namespace Zuv
