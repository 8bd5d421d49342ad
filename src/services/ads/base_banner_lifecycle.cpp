/*
 * Turns the wish for a banner, the scene's rules and the order of views into calls of InternalShow
 * and InternalHide. A refresh picks visibility and position for the current scene, then ends in
 * Show or Hide. Show only enters the view list; the banner itself appears when OnVisibilityChanged
 * reports that it may.
 */
#include "services/ads/base_banner_lifecycle.h"

#include "framework/scenes/scene_loader.h"
#include "services/ads/ads_manager.h"

namespace Zuv::ADS::Core {

void BaseBannerLifecycle::Show() {
  // Set before the check, so ShouldVisible() is true even when the manager is disabled and no view
  // is added.
  should_visible_ = true;
  if (!IsInternalEnabled()) return Log("Hidden because internal manager is disabled!");
  OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  Log("Hidden by API");
  // Both flags fall before the view is removed, so a visibility change reported during removal is
  // ignored.
  visible_now_ = should_visible_ = false;
  OrderedViewsManager::RemoveView(this);
  InternalHide();
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (!IsInternalEnabled()) return;
  if (!Device::is_editor() && !Device::is_mobile())
    return Log("Hidden because current runtime platform not supported!");

  const std::string scene = SceneLoader::GetCurrentSceneName();
  if (!IsVisible(scene)) {
    ResetOverride();
    return Hide();
  }
  const BannerPosition position = GetPosition(scene);
  Log(fmt::format("Visible on Scene {} with position {}", scene, EnumName(position)));
  // The override has done its work in IsVisible and GetPosition, so it is cleared here and the
  // next refresh follows the scene again. The early returns above leave it in place.
  ResetOverride();
  AdsManager::SetBannerPosition(position);
  Show();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition pos) {
  allow_next_show_ = visible;
  next_show_pos_ = pos;
  const std::string_view spelled = !visible ? "undefined" : *visible ? "True" : "False";
  Log(fmt::format("Set Behaviour overrides to Visible {} pos: {}", spelled, EnumName(pos)));
}

void BaseBannerLifecycle::ResetOverride() {
  allow_next_show_.reset();
  next_show_pos_ = BannerPosition::Undefined;
  Log("Reset behaviour overrides");
}

bool BaseBannerLifecycle::IsVisible(std::string_view scene_name) const {
  // An override outranks both the zero scene and the scene list: true shows the banner even where
  // the list forbids it.
  if (allow_next_show_) {
    if (!*allow_next_show_) Log("Hidden because the behavior is overridden for the current one shown!");
    return *allow_next_show_;
  }
  if (scene_name != SceneLoader::zero_scene && IsVisibleOnScene(scene_name)) return true;
  Log(fmt::format("Hidden because Scene {} in black list!", scene_name));
  return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(std::string_view scene_name) const {
  if (next_show_pos_ != BannerPosition::Undefined) return next_show_pos_;
  // With no scene named, the answer is the position in use now, once a manager exists.
  return scene_name.empty() && AdsManager::current() ? AdsManager::GetAdPos() : GetPositionOnScene(scene_name);
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // Repeated reports, and those arriving after Hide, change nothing.
  if (!should_visible_ || visible == visible_now_) return;
  visible_now_ = visible;
  if (visible) return InternalShow();
  Log("Hidden because found view with higher order!");
  InternalHide();
}

void BaseBannerLifecycle::Log(std::string_view text) const {
  AdsManager::Log(fmt::format("{} {}", ClassName(typeid(*this)), text));
}

}  // namespace Zuv::ADS::Core
