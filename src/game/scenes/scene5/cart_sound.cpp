#include "game/scenes/scene5/cart_sound.h"

void Telega::OnFirstFrame() {
  animator_ = Get<Animator>();
  source_ = object().Add<SoundSource>();
}

void Telega::OnFrame() {
  if (!source_) return;
  if (!animator_ || !animator_->enabled() || !StaticParams::isSound()) {
    source_->Stop();
    return;
  }
  if (source_->playing()) return;
  // Not a loop: it starts again on the frame after it ends.
  if (!source_->clip()) source_->set_clip(SoundEffectsController::SelectSingle("тележка едет"));
  source_->Play();
}
