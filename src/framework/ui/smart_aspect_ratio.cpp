/*
 * Compares the screen's long side over its short side with the designed ratio and, if they differ,
 * lets the first matching entry of aspects decide how the camera's size changes. A screen narrower
 * than every entry, or an entry of type 0, leaves the size alone.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"

namespace Zuv {
namespace {

// Before whatever measures the view.
constexpr int kExecutionOrder = -50;

// Cast first, as integer division would turn 16:9 into 1.
float Ratio(int across, int up) { return static_cast<float>(across) / static_cast<float>(up); }

}  // namespace

void SmartAspectRatio::Aspect::Describe(Schema<Aspect>& schema) {
  schema.Field("x", &Aspect::x).Required();
  schema.Field("y", &Aspect::y).Required();
  schema.Field("type", &Aspect::type);
}

void SmartAspectRatio::Describe(Schema<SmartAspectRatio>& schema) {
  schema.Field("defaultAspectX", &SmartAspectRatio::defaultAspectX);
  schema.Field("defaultAspectY", &SmartAspectRatio::defaultAspectY);
  schema.Field("aspects", &SmartAspectRatio::aspects);
  schema.ExecutionOrder(kExecutionOrder);
}

// Divides by a blend of the two aspects. For size 5, a 16:9 design and a 4:3 screen, fraction 0
// gives 5, 1 gives about 5.71 and 2 gives 6.67, where size times aspect equals the designed width.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::OnCreated() {
  const int width = Screen::width(), height = Screen::height();
  const bool landscape = height < width;
  const float ratio = landscape ? Ratio(width, height) : Ratio(height, width);
  const float designed = landscape ? Ratio(defaultAspectX, defaultAspectY) : Ratio(defaultAspectY, defaultAspectX);
  if (Approximately(ratio, designed)) return;

  // Compared in hundredths, the table's rounded down, so that a screen a hair narrower than an entry still matches it.
  const auto entry = std::ranges::find_if(aspects, [&](const Aspect& each) {
    // The first match wins, so the table's order matters: a ratio of 2 gives 200, fails 216 and
    // 205, and stops at 18:9.
    return std::nearbyint(ratio * 100) >= std::trunc(Ratio(each.x, each.y) * 100);
  });
  if (entry != aspects.end() && entry->type != 0) {
    const Ref<Camera> camera = Get<Camera>();
    camera->set_size(SizeForAspect(camera->size(), camera->aspect(), entry->type, designed));
  }
  Destroy(this);
}

}  // namespace Zuv
