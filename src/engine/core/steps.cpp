/*
 * Runs nested coroutines as one stack: the outermost promise records the innermost handle, so a
 * step resumes the deepest sequence directly, and awaiting or ending a sequence moves that record
 * down or up a level.
 */
#include "engine/core/steps.h"

namespace engine {

std::coroutine_handle<> Steps::promise_type::ReturnToCaller::await_suspend(Handle ended) const noexcept {
  const promise_type& promise = ended.promise();
  if (!promise.caller) return std::noop_coroutine();
  promise.outermost->innermost = promise.caller;
  return promise.caller;
}

bool Steps::Step() {
  if (done()) return false;
  handle_.promise().innermost.resume();
  // Rethrows what escaped the outermost sequence; a nested failure comes up in its caller's
  // co_await first.
  await_resume();
  return !done();
}

Steps::Handle Steps::await_suspend(Handle caller) {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.outermost = caller.promise().outermost;
  promise.outermost->innermost = handle_;
  return handle_;
}

void Steps::await_resume() const {
  if (handle_ && handle_.promise().failure) std::rethrow_exception(std::exchange(handle_.promise().failure, nullptr));
}

}  // namespace engine
