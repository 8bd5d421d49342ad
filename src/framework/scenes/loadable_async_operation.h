#pragma once

#include "framework/scenes/loadable.h"

namespace Zuv {

// One of the engine's loads as a preloadable. Make it with std::make_shared.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Operation = std::shared_ptr<SceneLoad>;

  // Without an operation it is done from the start.
  explicit LoadableAsyncOperation(Operation operation);

  LoadableAsyncOperation& OnComplete(Delegate<Operation> onComplete);
  LoadableAsyncOperation& LoadForNextScene();

  const std::string& identifier() const override { return identifier_; }
  bool isDone() const override { return disposed_ || operation_->done; }
  float progress() const override { return operation_ ? operation_->progress : 1; }
  Steps GetEnumerator() override;
  void Dispose() override { disposed_ = true; }

 private:
  Operation operation_;
  std::string identifier_;
  bool disposed_;
};

class LoadableExtensions {
 public:
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(LoadableAsyncOperation::Operation operation,
                                                            Delegate<LoadableAsyncOperation::Operation> callback);
};

}  // namespace Zuv
