#pragma once

#include "engine/prelude.h"

// Hears the animation events of the lobby's puzzle book.
class book_anim final : public Component {
 public:
  static void Describe(Schema<book_anim>& schema);

  // From its first frame.
  static Ref<book_anim> instance() { return *instance_; }

  void Order() { one_->set_active(true); }
  void AnimEnd() { OnAnimEndedEvent(true); }
  void PageSound();
  static inline StaticEvent<bool> OnAnimEndedEvent;

  void OnFirstFrame() override { *instance_ = this; }

 private:
  static inline Slot<Ref<book_anim>> instance_;

  Ref<SceneObject> one_;
};
