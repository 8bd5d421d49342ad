/*
 * Tells components where the banner lies and keeps a touch-blocking box over it. While enabled, a
 * listener recomputes size and anchor from AdsManager on each of three banner events and hands
 * them to BannerUpdated, where the collider turns pixels into world units.
 */
#include "services/ads/banner_listener.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "services/ads/ads_manager.h"

namespace Zuv::ADS::Core {

void BannerListener::OnEnabled() {
  // The events report only later changes, so the present state is read once here.
  UpdateBannerPanel();
  AdsManager::OnAdsEnabled += {this, &BannerListener::AdsEnabled};
  AdsManager::OnBannerHidden += {this, &BannerListener::UpdateBannerPanel};
  AdsManager::OnBannerShown += {this, &BannerListener::UpdateBannerPanel};
}

void BannerListener::OnDisabled() {
  AdsManager::OnAdsEnabled -= {this, &BannerListener::AdsEnabled};
  AdsManager::OnBannerHidden -= {this, &BannerListener::UpdateBannerPanel};
  AdsManager::OnBannerShown -= {this, &BannerListener::UpdateBannerPanel};
}

void BannerListener::UpdateBannerPanel() {
  if (AdsManager::GetBannerVisible()) {
    BannerUpdated(AdsManager::GetBannerSizeInPX(), BannerAnchor(AdsManager::GetAdPos()));
  } else {
    BannerUpdated({}, BannerAnchor(BannerPosition::BottomCenter));
  }
}

void BannerPannelCollider::Describe(Schema<BannerPannelCollider>& schema) {
  schema.Field("margin", &BannerPannelCollider::margin_);
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  const Ref<BoxCollider> collider = Get<BoxCollider>();
  if (!collider) return;
  // Without a main camera both stay zero and the box shrinks to nothing at the origin.
  Vec2 extent{}, place{};
  if (const Ref<Camera> camera = Camera::main()) {
    // Subtracting the world position of pixel (0, 0) cancels the camera's own position and leaves
    // a pure size.
    extent = camera->ScreenToWorld(size) - camera->ScreenToWorld(Vec2{});
    place = camera->ScreenToWorld(anchor * Screen::size());
  }
  collider->set_size(extent + extent.y * margin_);
  // Shifts the box inwards from its anchor: (0.5, 0) gives an offset of (0, half the height).
  collider->set_offset(extent / 2.f * (1.f - 2.f * anchor));
  object().set_position(place);
}

}  // namespace Zuv::ADS::Core
