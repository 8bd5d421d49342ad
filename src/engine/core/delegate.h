#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// Something to call later, which can be compared and never outlives its target.
//   {this, &Door::Open}     a method of a Tracked object; equal to any other made of the same two
//   &Doors::OpenAll         a function; likewise
//   {this, [this] {...}}    a lambda that ends with its owner; equal to its copies only
//   [n] {...}               a lambda with no owner, which must not capture a pointer
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_v<F&, Args...>)
  Delegate(F function) {
    if constexpr (std::is_pointer_v<F>) {
      if (!function) return;
      Keep(function);
      call_ = [](const Delegate& self, Args... args) { self.Kept<F>()(args...); };
    } else {
      closure_ = std::make_shared<F>(std::move(function));
      call_ = [](const Delegate& self, Args... args) { (*static_cast<F*>(self.closure_.get()))(args...); };
    }
  }

  template <class F>
    requires(!std::is_member_pointer_v<F> && std::is_invocable_v<F&, Args...>)
  Delegate(Ref<Tracked> owner, F function) : Delegate(std::move(function)) {
    target_ = std::move(owner);
    bound_ = true;
  }

  template <class Method, class T>
  Delegate(std::type_identity_t<Ref<T>> target, Method T::* method) : target_(target), bound_(true) {
    Keep(method);
    call_ = [](const Delegate& self, Args... args) {
      (static_cast<T*>(self.target_.get())->*self.Kept<Method T::*>())(args...);
    };
  }

  // False when empty, and once the target has died.
  explicit operator bool() const { return call_ && (!bound_ || target_); }

  // Does nothing when false.
  void operator()(Args... args) const {
    if (!*this) return;
    const Delegate held = *this;  // The call may overwrite this one.
    held.call_(held, args...);
  }

  bool operator==(const Delegate& other) const {
    return target_ == other.target_ && closure_ == other.closure_ && std::memcmp(code_, other.code_, sizeof code_) == 0;
  }

 private:
  template <class Pointer>
  void Keep(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof code_);
    std::memcpy(code_, &pointer, sizeof pointer);
  }
  template <class Pointer>
  Pointer Kept() const {
    Pointer pointer;
    std::memcpy(&pointer, code_, sizeof pointer);
    return pointer;
  }

  void (*call_)(const Delegate&, Args...) = nullptr;
  Ref<Tracked> target_;
  std::shared_ptr<void> closure_;
  unsigned char code_[2 * sizeof(void*)] = {};
  bool bound_ = false;
};

using Action = Delegate<>;

}  // namespace engine
