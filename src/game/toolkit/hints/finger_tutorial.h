#pragma once

#include "game/toolkit/hints/tutorial_primitive.h"

namespace Zuv_Tutorials {

// A hint: gestures (see gestures.h) shown one after the other by one pooled finger.
//   hint = FingerTutorial(Tap(door).SetLoops(Tween::kEndless));
//   hint.GetFinger()->SetScale(0.8f);
//   hint.Play();
// This is a handle: copies share the hint, and dropping the last does not stop it. An empty hint, or one that has
// completed, been stopped or lost its finger with the scene, ignores every call, so each showing needs a new one.
class FingerTutorial {
 public:
  FingerTutorial() = default;
  template <std::derived_from<ITutorialPrimitive>... Primitives>
  explicit FingerTutorial(Primitives... primitives)
      : FingerTutorial(Chain{std::make_shared<Primitives>(primitives)...}) {}

  // It was built with gestures.
  explicit operator bool() const { return hint_ != nullptr; }

  void Play() const;
  // Frees the finger; the completion callbacks do not run.
  void Stop() const;
  void Pause() const;
  // Plays the present gesture anew, after Pause or Hide.
  void Show() const;
  void Hide() const;
  // Completes the present gesture at once.
  void NextStep() const;

  // Passes over all the gestures; 0 or less means one.
  FingerTutorial SetLoops(int loops) const;
  FingerTutorial OnComplete(Action callback) const;
  // Every frame, also while the finger is hidden.
  FingerTutorial OnUpdate(Action callback) const;
  // For older callers: a hint has no steps of its own to tell of, so the callback is never called. A gesture's
  // OnStepComplete tells of its cycles.
  FingerTutorial OnStepComplete(const Action& /*callback*/) const { return *this; }

  // To scale and turn it. Empty once the hint is over.
  Ref<Finger> GetFinger() const;
  bool IsPlaying() const;

 private:
  using Chain = std::vector<std::shared_ptr<ITutorialPrimitive>>;
  struct Hint;

  explicit FingerTutorial(Chain chain);
  // Null unless it has its finger. The pointer keeps it alive through a call that ends it.
  std::shared_ptr<Hint> Live() const;

  std::shared_ptr<Hint> hint_;
};

}  // namespace Zuv_Tutorials
