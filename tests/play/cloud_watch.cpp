#include "play/cloud_watch.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/graphics/sprite_view.h"

void CloudWatch::Look() {
  const bool up = player_.Sees("cloud1_ctrlr_");
  if (up && !up_) {
    ++opened_;
    up_at_ = Time::real_now();
  }
  up_ = up;
  if (!up) return;
  // A cloud shown at the end of a frame, after drawing, keeps the look that it was hidden with until its opening has
  // begun in the next frame; that look is never drawn.
  const Ref<Animator> opening = Require<Animator>("cloud1_ctrlr_");
  const bool begun = opening->state() != "cloud_start" || opening->rounds_played() > 0;
  if (begun && Require<SpriteView>("Puff")->color().a > 0 && !pictured_()) ++empty_;
}

bool CloudWatch::UpFor(double seconds) const { return up_ && Time::real_now() - up_at_ > seconds; }
