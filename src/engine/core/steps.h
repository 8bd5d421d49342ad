#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a step sequence waits for. Made by the functions below, and awaited.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> holds;  // A condition is waited for as long as this is true.

  bool await_ready() const { return kind == Kind::Condition && !holds(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    waiting.promise().outermost->wait = *this;
  }
  void await_resume() const {}
};

[[nodiscard]] inline Wait NextFrame() { return {}; }
// After this frame's drawing; when that is already past, after the next frame's.
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
[[nodiscard]] inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
// Game time and real time. Even 0 waits for the next frame.
[[nodiscard]] inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
[[nodiscard]] inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// The condition is asked at once, and then once a frame.
[[nodiscard]] inline Wait While(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
  return While([condition = std::move(condition)] { return !condition(); });
}

// A step sequence: a coroutine that does nothing until it is started on a component, awaited by another, or stepped by
// hand. One that is awaited starts at once, and when it ends or throws, its caller goes on in the same step.
// Take parameters by value, and make no coroutine of a capturing lambda: both would be gone at the second step.
class [[nodiscard]] Steps {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
    };

    Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Handle caller;
    promise_type* outermost = this;
    std::exception_ptr failure;
    // Kept in the outermost sequence only.
    Handle innermost = Handle::from_promise(*this);
    Wait wait;
  };

  Steps() = default;
  Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Steps& operator=(Steps other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Steps() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return !handle_ || handle_.done(); }

  // By hand: runs to the next wait and returns true, or to the end and returns false. A failure is thrown here.
  //   while (steps.Step()) co_await steps.wait();
  bool Step();
  const Wait& wait() const { return handle_.promise().wait; }

  bool await_ready() const { return done(); }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  explicit Steps(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
