#pragma once

#include "framework/core/agent_object.h"

namespace engine {
class CanvasGroup;
class UiImage;
}  // namespace engine

namespace Zuv {

class IFadeCallbackReceiver {
 public:
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;

 protected:
  ~IFadeCallbackReceiver() = default;
};

// The cover that hides the screen between scenes, made from the template "FadeScreen". It fades in real time.
// The template's children are the loading view.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  // A fade that is running ends where it stands, with its callback. The clear colour means the template's own.
  static StepsHandle FadeScreen(float target_alpha, float duration, Action callback = {},
                                Color background_color = kClear);
  static void SceneTransition(bool open, Action callback, float fade_time) {
    FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
  }
  // Tells nobody, and neither shows nor hides the cover's object.
  static void SetAlpha(float target_alpha);
  static void ShowLoadingUI() { SetLoadingUI(true); }
  static void HideLoadingUI() { SetLoadingUI(false); }

  // A receiver is also a Tracked, and drops out when it dies.
  template <class Receiver>
  static void AddReceiver(Receiver* receiver) {
    RemoveDeadReceivers();
    if (std::ranges::count(*fade_receivers_, receiver, &Listener::receiver) == 0) {
      fade_receivers_->push_back({receiver, receiver});
    }
  }
  static void RemoveReceiver(const IFadeCallbackReceiver* receiver);
  template <class Receiver>
  static void RemoveReceiver() {
    while (const Ref<Receiver> found = FindReceiver<Receiver>()) RemoveReceiver(found.get());
  }
  template <class Receiver>
  static Ref<Receiver> FindReceiver() {
    RemoveDeadReceivers();
    for (const Listener& each : *fade_receivers_) {
      if (auto* found = dynamic_cast<Receiver*>(each.receiver)) return found;
    }
    return {};
  }

  void OnCreated() override;

 private:
  struct Listener {
    Ref<Tracked> life;
    IFadeCallbackReceiver* receiver;
  };

  static void SetLoadingUI(bool shown);
  static void RemoveDeadReceivers();
  static void TellReceivers(void (IFadeCallbackReceiver::*event)());
  static Steps FadeJob(Ref<ServiceFade> cover, float target_alpha, float duration);

  void Interrupt();
  void Finish(float alpha);

  static inline Slot<std::vector<Listener>> fade_receivers_;

  Ref<CanvasGroup> fade_group_;
  Ref<UiImage> background_;
  Color default_color_;
  StepsHandle job_;
  Action callback_;
};

}  // namespace Zuv
