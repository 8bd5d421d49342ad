/*
 * Moves a content rectangle inside its parent window by drag, glide, slider or normalized
 * position. All of these end in MoveTo, which clamps to what Travel allows. The late frame clamps
 * again even at rest, since content or window may have changed size. The position calls use
 * content_ unchecked, so it must be set first.
 */
#include "engine/ui/ui_scroll_view.h"

#include <glm/common.hpp>

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kRestingSpeed = 5;
// How much of a frame's finger speed goes into the fling.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

void UiScrollView::Describe(Schema<UiScrollView>& schema) {
  schema.Field("content", &UiScrollView::content_).Required();
  schema.Field("horizontal", &UiScrollView::horizontal_);
  schema.Field("vertical", &UiScrollView::vertical_);
  schema.Field("bar", &UiScrollView::bar_);
}

Vec2 UiScrollView::normalized_position() const {
  const Rect travel = Travel();
  const Vec2 gone = travel.max() - place();
  return {travel.width > 0 ? gone.x / travel.width : 0, travel.height > 0 ? gone.y / travel.height : 1};
}

void UiScrollView::set_normalized_position(Vec2 position) {
  const Rect travel = Travel();
  velocity_ = {};
  MoveTo(travel.max() - travel.size() * position);
}

void UiScrollView::OnLateFrame() {
  if (!content_) return;
  const bool gliding = !held_ && glm::length(velocity_) > kRestingSpeed;
  MoveTo(gliding ? place() + velocity_ * Time::real_delta() : place());
  // Raising to the frame's time makes the decay independent of frame rate: 1000 units a second
  // fall to 50 after one second.
  if (gliding) velocity_ *= std::pow(kSpeedLeftAfterASecond, Time::real_delta());
  UpdateBar();
}

void UiScrollView::OnPointerPress(const PointerEvent&) {
  held_ = true;
  velocity_ = {};
}

void UiScrollView::OnPointerDrag(const PointerEvent& event) {
  if (!content_) return;
  const SceneObject& window = *content_->object().parent();
  const Vec2 step =
      Canvas::ScreenToLocal(window, event.position) - Canvas::ScreenToLocal(window, event.position - event.delta);
  MoveTo(place() + step);
  // From rest, two frames at a speed of 1000 give 400, then 640.
  if (Time::real_delta() > 0) velocity_ = Lerp(velocity_, step / Time::real_delta(), kSpeedSmoothing);
}

// With a window from 0 to 100 and content from -300 to 0 around its pivot, y may run from 100, top
// edges level, to 300, bottom edges level.
Rect UiScrollView::Travel() const {
  const Rect window = content_->object().parent()->Get<UiRect>()->area(), area = content_->area();
  Vec2 from = window.max() - area.max(), to = window.min() - area.min();
  // Content that fits sits at the left and top; a switched-off axis keeps its present place.
  if (!horizontal_ || area.width <= window.width) from.x = to.x = horizontal_ ? to.x : place().x;
  if (!vertical_ || area.height <= window.height) from.y = to.y = vertical_ ? from.y : place().y;
  return Rect::Between(from, to);
}

void UiScrollView::MoveTo(Vec2 place) {
  const Rect travel = Travel();
  content_->object().set_local_position(glm::clamp(place, travel.min(), travel.max()));
}

void UiScrollView::FollowBar(float value) {
  // The set_value in UpdateBar comes back here; without the flag it would zero velocity_ and end a
  // fling.
  if (!updating_bar_) set_normalized_position({normalized_position().x, value});
}

void UiScrollView::UpdateBar() {
  if (!bar_ || !content_) return;
  if (const Delegate<float> follow{this, &UiScrollView::FollowBar}; !bar_->OnChanged.Contains(follow)) {
    bar_->OnChanged += follow;
  }
  const float hidden = Travel().height;
  bar_->object().set_active(hidden > 0);
  if (hidden <= 0) return;
  updating_bar_ = true;
  bar_->set_handle_share(1 - hidden / content_->size().y);
  bar_->set_value(normalized_position().y);
  updating_bar_ = false;
}

}  // namespace engine
