#pragma once

#include <utility>

namespace engine {

// Ends the state of every slot, the youngest first. The app does this when it ends.
void ResetSlots();

namespace detail {
void RememberSlot(void* slot, void (*reset)(void*));
}

// Static state that belongs to the running app: made on first use, and made afresh for the next app.
//   static inline Slot<int> price;          *price = 5;
//   static inline Slot<bool> enabled{true};
template <class T>
class Slot {
 public:
  constexpr Slot() = default;
  explicit Slot(T initial) : initial_(new T(std::move(initial))), copy_([](const T& value) { return new T(value); }) {}
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  ~Slot() { delete initial_; }

  T& operator*() { return value_ ? *value_ : Make(); }
  T* operator->() { return &**this; }

 private:
  T& Make() {
    value_ = initial_ ? copy_(*initial_) : new T();
    detail::RememberSlot(this, [](void* slot) { delete std::exchange(static_cast<Slot*>(slot)->value_, nullptr); });
    return *value_;
  }

  T* value_ = nullptr;
  const T* initial_ = nullptr;
  T* (*copy_)(const T&) = nullptr;
};

}  // namespace engine
