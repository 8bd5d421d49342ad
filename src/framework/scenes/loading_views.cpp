/*
 * Connects the loading views to the loader's progress event while they are enabled. OnEnabled
 * clears the view before subscribing, and each event then reaches the Show of the derived view.
 */
#include "framework/scenes/loading_views.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zuv::SceneManagement {

void LoadingView::OnEnabled() {
  Reset();
  SceneLoaderBase::OnLoadProgressChange += {this, &LoadingView::Show};
}

void LoadingView::OnDisabled() { SceneLoaderBase::OnLoadProgressChange -= {this, &LoadingView::Show}; }

void LoadingIndicator::Show(float progress) { Get<UiImage>()->set_fill(progress); }

void LoadingPercent::Show(float progress) { Get<UiText>()->set_text(fmt::format("{:.1f}%", progress * 100)); }

void LoadingPercent::Reset() { Get<UiText>()->set_text(""); }

void LoadingProgressRect::Show(float progress) {
  const Ref<UiRect> rect = Get<UiRect>();
  // Only the right anchor follows the progress: 0.4 puts it at 40% of the parent's width.
  rect->set_anchors({rect->anchors().min, {progress, 1}});
}

}  // namespace Zuv::SceneManagement
