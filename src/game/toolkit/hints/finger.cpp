#include "game/toolkit/hints/finger.h"

#include "engine/animation/tweens.h"
#include "game/toolkit/hints/finger_utils.h"

namespace Zuv_Tutorials {

void Finger::Describe(Schema<Finger>& schema) { schema.Field("skeleton", &Finger::skeleton_).Required(); }

void Finger::Release() {
  avaliable_ = true;
  borrower_.reset();
  Hide();
  // A gesture may have hung it below an object that the next hint has nothing to do with.
  if (object().parent()) object().set_parent({});
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  const auto name = [](FingerAnimations clip) {
    return std::string(clip == FingerAnimations::None ? "" : EnumName(clip));
  };
  SetAnimation(name(anim), name(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
  FingerUtils::SetSkeletonAnimation(skeleton_, anim, anim2, loop);
}

void Finger::MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback) {
  tween::Move(object(), target, moveTime).SetEase(moveEase).OnComplete(std::move(callback));
}

}  // namespace Zuv_Tutorials
