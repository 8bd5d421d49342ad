#pragma once

#include "engine/prelude.h"

namespace Zuv::SceneManagement {

// Shows the loader's progress while it is enabled, starting from nothing.
class LoadingView : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  virtual void Show(float progress) = 0;
  virtual void Reset() { Show(0); }
};

// As the fill of its image.
class LoadingIndicator : public LoadingView {
  void Show(float progress) override;
};

// As its text: "45.6%".
class LoadingPercent : public LoadingView {
  void Show(float progress) override;
  void Reset() override;
};

// As the right edge of its rectangle.
class LoadingProgressRect : public LoadingView {
  void Show(float progress) override;
};

}  // namespace Zuv::SceneManagement
