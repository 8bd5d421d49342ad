/*
 * Wraps an engine load so that a transition can wait for it and a callback can follow it. The
 * wrapper counts as done when the operation is done or the wrapper was disposed, and its steps
 * merely wait for that.
 */
#include "framework/scenes/loadable_async_operation.h"

#include "framework/core/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zuv {

// The later members read operation_, so it has to stay declared first. Without an operation the
// identifier is empty.
LoadableAsyncOperation::LoadableAsyncOperation(Operation operation)
    : operation_(std::move(operation)),
      identifier_(operation_ ? std::to_string(std::hash<Operation>{}(operation_)) : ""),
      disposed_(!operation_) {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Delegate<Operation> onComplete) {
  if (!onComplete) throw std::invalid_argument("onComplete: cannot be null");
  if (isDone()) {
    // For a wrapper made without an operation, the callback gets null here.
    onComplete(operation_);
  } else {
    // The lambdas hold the operation and not the wrapper, so the callback still comes when the
    // wrapper is gone.
    CoroutineHandler::Start(Until([operation = operation_] { return operation->done; }),
                            [onComplete, operation = operation_] { onComplete(operation); });
  }
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

Steps LoadableAsyncOperation::GetEnumerator() {
  co_await Until([this] { return isDone(); });
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    LoadableAsyncOperation::Operation operation, Delegate<LoadableAsyncOperation::Operation> callback) {
  if (!callback) throw std::invalid_argument("callback: cannot be null");
  auto wrapper = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  wrapper->OnComplete(std::move(callback));
  return wrapper;
}

}  // namespace Zuv
