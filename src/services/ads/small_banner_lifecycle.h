#pragma once

#include "services/ads/base_banner_lifecycle.h"

namespace Zuv::ADS {
namespace Core {

// The small banner, in every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  void InternalShow() override;

 protected:
  void InternalHide() override;
  bool IsInternalEnabled() const override;
  bool IsVisibleOnScene(std::string_view /*scene_name*/) const override { return true; }
};

}  // namespace Core

// The game's own rule: no banner where it would cover what the child needs.
class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
 public:
  // After the first scene has loaded.
  static void StaticAwake();

 protected:
  bool IsVisibleOnScene(std::string_view scene_name) const override;
  BannerPosition GetPositionOnScene(std::string_view scene_name) const override;
};

}  // namespace Zuv::ADS
