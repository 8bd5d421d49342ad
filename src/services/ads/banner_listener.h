#pragma once

#include "engine/prelude.h"

namespace Zuv::ADS::Core {

// Hears where the banner is, for as long as it is enabled.
class BannerListener : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // In pixels, 0 while it is hidden; and as fractions of the screen.
  virtual void BannerUpdated(Vec2 size, Vec2 anchor) = 0;

 private:
  void UpdateBannerPanel();
  void AdsEnabled(bool /*enabled*/) { UpdateBannerPanel(); }
};

// Lays its collider over the banner, so that a touch on the ad reaches nothing behind it.
class BannerPannelCollider : public BannerListener {
 public:
  static void Describe(Schema<BannerPannelCollider>& schema);

 private:
  void BannerUpdated(Vec2 size, Vec2 anchor) override;

  float margin_ = 0.2f;  // Of the banner's height.
};

}  // namespace Zuv::ADS::Core
