/*
 * Runs a chain of gestures on one borrowed finger. Each gesture's completion leads to
 * AfterPrimitive, which plays the next one, begins another pass or ends the hint. Having a finger
 * is what makes a hint live: End gives it back, and from then on the public calls find nothing to
 * act on. The finger in turn holds the hint, so it lasts without any handle.
 */
#include "game/toolkit/hints/finger_tutorial.h"

#include "engine/animation/tweens.h"
#include "game/toolkit/hints/finger_manager.h"
#include "game/toolkit/hints/finger_utils.h"

namespace Zuv_Tutorials {

struct FingerTutorial::Hint {
  void PlayPrimitive(size_t index) {
    active = chain[index].get();
    active->Play();
    // A hint that has moved on to its next gesture is still playing.
    playing = true;
  }

  void KillHideTimer() { FingerUtils::KillAndClear(hideTimer); }

  void Hide() {
    finger->Hide();
    if (active) active->Kill();
    KillHideTimer();
    hideTimer = tween::Timer(finger, FingerUtils::kInfinity).SetLoops(Tween::kEndless).OnUpdate(onUpdate);
    playing = false;
  }

  // With two gestures and loops at 2 the order is 0, 1, 0, 1, end: the count drops to 1 after the
  // first pass and to 0 after the second. Starting from 0 it drops to -1, which still gives one
  // pass.
  void AfterPrimitive(size_t index) {
    if (index + 1 < chain.size()) {
      Hide();
      PlayPrimitive(index + 1);
    } else if (--loops >= 1) {
      PlayPrimitive(0);
    } else {
      // The finger goes back before the callbacks run, so a callback that starts a new hint can be
      // lent this same hand.
      End();
      for (const Action& callback : std::exchange(onComplete, {})) callback();
    }
  }

  void End() {
    KillHideTimer();
    for (const auto& primitive : chain) primitive->Kill();
    // The field is emptied first, which marks the hint as over. Release then drops the finger's
    // share of the hint, perhaps the last one, so callers of End must hold a share themselves.
    std::exchange(finger, {})->Release();
  }

  Chain chain;
  Ref<Finger> finger = FingerManager::GetAvaliableFinger();
  ITutorialPrimitive* active = nullptr;  // One of the chain.
  int loops = 1;
  bool playing = false;
  // Keeps the update callback going while no gesture does.
  Tween hideTimer;
  Action onUpdate;
  std::vector<Action> onComplete;
};

FingerTutorial::FingerTutorial(Chain chain) : hint_(std::make_shared<Hint>(Hint{std::move(chain)})) {
  hint_->finger->LendTo(hint_);
  for (size_t i = 0; i < hint_->chain.size(); ++i) {
    hint_->chain[i]->SetFinger(hint_->finger);
    hint_->chain[i]->AddOnComplete([owner = std::weak_ptr(hint_), i] {
      // The callback sits inside a gesture that the hint owns, so a strong pointer would make a
      // cycle that never frees. The locked one keeps the hint alive while End takes the finger's
      // share away.
      if (const auto hint = owner.lock(); hint && hint->finger) hint->AfterPrimitive(i);
    });
  }
}

std::shared_ptr<FingerTutorial::Hint> FingerTutorial::Live() const { return hint_ && hint_->finger ? hint_ : nullptr; }

void FingerTutorial::Play() const {
  const auto hint = Live();
  if (!hint) return;
  hint->KillHideTimer();
  // Playing again restarts from the first gesture, but passes already counted off stay counted
  // off.
  if (hint->active) hint->active->Kill();
  hint->PlayPrimitive(0);
  hint->finger->Resume();
}

void FingerTutorial::Stop() const {
  if (const auto hint = Live()) hint->End();
}

void FingerTutorial::Pause() const {
  const auto hint = Live();
  if (!hint) return;
  hint->KillHideTimer();
  hint->finger->Pause();
  hint->playing = false;
  if (hint->active) hint->active->Pause();
}

void FingerTutorial::Show() const {
  const auto hint = Live();
  if (!hint) return;
  hint->KillHideTimer();
  // Before the first Play there is no gesture to show, and the hand stays hidden.
  if (!hint->active) return;
  hint->finger->Show();
  // After Pause the hand would otherwise stay frozen in its gesture.
  hint->finger->Resume();
  hint->active->Play();
  hint->playing = true;
}

void FingerTutorial::Hide() const {
  if (const auto hint = Live()) hint->Hide();
}

void FingerTutorial::NextStep() const {
  const auto hint = Live();
  if (!hint) return;
  hint->KillHideTimer();
  if (hint->active) hint->active->Complete();
}

FingerTutorial FingerTutorial::SetLoops(int loops) const {
  if (const auto hint = Live()) hint->loops = loops;
  return *this;
}

FingerTutorial FingerTutorial::OnComplete(Action callback) const {
  if (const auto hint = Live()) hint->onComplete.push_back(std::move(callback));
  return *this;
}

FingerTutorial FingerTutorial::OnUpdate(Action callback) const {
  if (const auto hint = Live()) {
    // The gestures get copies first, since the move below leaves the callback empty. The stored
    // one serves the timer that Hide starts.
    for (const auto& primitive : hint->chain) primitive->AddOnUpdate(callback);
    hint->onUpdate = std::move(callback);
  }
  return *this;
}

Ref<Finger> FingerTutorial::GetFinger() const { return hint_ ? hint_->finger : nullptr; }

// End does not clear the playing flag; it is Live that makes a finished hint answer false.
bool FingerTutorial::IsPlaying() const { return Live() && hint_->playing; }

}  // namespace Zuv_Tutorials
