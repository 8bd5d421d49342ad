#pragma once

#include "engine/prelude.h"

// Keeps the small banner off a panel, which carries one of each kind.
class BannerControllerOnPanel final : public Component {
 public:
  enum class BannerDO { hideOnEnable, showOnDisable };

  static void Describe(Schema<BannerControllerOnPanel>& schema);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  BannerDO takeAction_ = BannerDO::hideOnEnable;
};
