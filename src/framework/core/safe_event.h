#pragma once

#include "framework/core/utils.h"

namespace Zuv {

// An event that takes each subscriber once, and logs and drops one that throws.
template <class... Args>
class SafeEvent {
 public:
  using Handler = Delegate<Args...>;

  void operator+=(Handler handler) {
    if (!list_->Contains(handler)) *list_ += std::move(handler);
  }
  void operator-=(const Handler& handler) { *list_ -= handler; }
  void Clear() { list_->Clear(); }
  int Count() const { return list_->size(); }
  explicit operator bool() const { return !list_->empty(); }

  void Invoke(Args... args) { Call(list_, args...); }
  // Whoever subscribes meanwhile is not called now, and stays.
  void InvokeAndClear(Args... args) {
    if (*this) Call(std::exchange(list_, std::make_shared<Event<Args...>>()), args...);
  }

 private:
  // Holds the list, since a subscriber may end the event's owner.
  static void Call(std::shared_ptr<Event<Args...>> list, Args... args) {
    list->ForEach([&](const Handler& handler) {
      if (!Utils::Try("SafeEvent", [&] { handler(args...); })) *list -= handler;
    });
  }

  std::shared_ptr<Event<Args...>> list_ = std::make_shared<Event<Args...>>();
};

// A SafeEvent of a static class. `prepare` runs before each subscription, to bring up the service behind it; an empty
// delegate subscribes nothing and brings up nothing.
template <class... Args>
class StaticSafeEvent : public Slot<SafeEvent<Args...>> {
 public:
  using Handler = Delegate<Args...>;

  constexpr explicit StaticSafeEvent(void (*prepare)() = nullptr) : prepare_(prepare) {}

  void operator+=(Delegate<Args...> handler) {
    if (!handler) return;
    if (prepare_) prepare_();
    **this += std::move(handler);
  }
  void operator-=(const Delegate<Args...>& handler) { **this -= handler; }
  void Invoke(Args... args) { (*this)->Invoke(args...); }

 private:
  void (*prepare_)();
};

}  // namespace Zuv
