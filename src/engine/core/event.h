#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/slot.h"

namespace engine {

// A list of delegates, called in the order in which they were added. During a call anything may change, and the event
// may even die: one removed meanwhile is not called, and one added waits for the next call.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  void operator+=(Handler handler) {
    if (!handler) return;
    if (!list_) list_ = std::make_shared<List>();
    if (list_->walks == 0) std::erase_if(list_->handlers, [](const Handler& each) { return !each; });
    list_->handlers.push_back(std::move(handler));
  }

  void operator-=(const Handler& handler) {
    if (Handler* found = Find(handler)) *found = nullptr;
  }

  void Clear() {
    for (size_t i = 0; list_ && i < list_->handlers.size(); ++i) list_->handlers[i] = nullptr;
  }

  bool Contains(const Handler& handler) const { return Find(handler) != nullptr; }
  bool empty() const { return size() == 0; }
  int size() const {
    int count = 0;
    for (size_t i = 0; list_ && i < list_->handlers.size(); ++i) count += list_->handlers[i] ? 1 : 0;
    return count;
  }

  // An exception reaches the caller, and the later handlers are not called.
  void operator()(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    if (!list_) return;
    const Walk walk(list_);
    for (size_t i = 0, count = walk.list->handlers.size(); i < count; ++i) {
      if (const Handler handler = walk.list->handlers[i]) visit(handler);
    }
  }

 private:
  struct List {
    std::vector<Handler> handlers;
    int walks = 0;
  };

  // Keeps the list alive and its indices steady.
  struct Walk {
    explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) { ++list->walks; }
    ~Walk() { --list->walks; }
    std::shared_ptr<List> list;
  };

  Handler* Find(const Handler& handler) const {
    if (!list_) return nullptr;
    for (Handler& each : list_->handlers) {
      if (each && each == handler) return &each;
    }
    return nullptr;
  }

  std::shared_ptr<List> list_;
};

// An event of a static class. It loses its handlers when the app ends.
template <class... Args>
class StaticEvent : public Slot<Event<Args...>> {
 public:
  using Handler = Delegate<Args...>;

  void operator+=(Delegate<Args...> handler) { **this += std::move(handler); }
  void operator-=(const Delegate<Args...>& handler) { **this -= handler; }
  void operator()(Args... args) { (**this)(args...); }
};

// Adds the handler to the event when `on`, else removes it, so that whatever listens while it is enabled names each
// handler once: Listen(true) when enabled, Listen(false) when disabled.
template <class AnyEvent>
void Subscribe(AnyEvent& event, typename AnyEvent::Handler handler, bool on) {
  if (on) {
    event += std::move(handler);
  } else {
    event -= handler;
  }
}

}  // namespace engine
