#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

// Thrown when an empty Ref is used.
class EmptyReference : public std::logic_error {
 public:
  using logic_error::logic_error;
};

namespace detail {

// Shared by a target and the Refs to it; the last of them frees it.
struct Life {
  int holders = 1;
  bool alive = true;
};

inline void Release(Life* life) {
  if (life && --life->holders == 0) delete life;
}

[[noreturn]] void ThrowEmptyReference(bool was_set);

}  // namespace detail

// The base of whatever a Ref can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() {
    Expire();
    detail::Release(life_);
  }

  // Empties every Ref ahead of the destructor.
  void Expire() { life_->alive = false; }

 private:
  template <class T>
  friend class Ref;

  detail::Life* life_ = new detail::Life;
};

// A handle that turns empty when its target dies. Using an empty one throws. For the main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get(), other.life_) {}

  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }
  ~Ref() { detail::Release(life_); }

  // Null when empty.
  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!get()) detail::ThrowEmptyReference(life_ != nullptr);
    return target_;
  }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  friend class Ref;

  Ref(T* target, detail::Life* life) : target_(target), life_(life) {
    if (life_) ++life_->holders;
  }

  T* target_ = nullptr;
  detail::Life* life_ = nullptr;
};

}  // namespace engine
