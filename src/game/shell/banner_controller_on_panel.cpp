/*
 * Hides or shows the small banner as the object is switched on or off. takeAction_ picks one of
 * the two reactions, so a panel that needs both carries two of these components, one per value.
 */
#include "game/shell/banner_controller_on_panel.h"

#include "services/ads/ads_manager.h"

void BannerControllerOnPanel::Describe(Schema<BannerControllerOnPanel>& schema) {
  schema.Field("takeAction", &BannerControllerOnPanel::takeAction_);
}

void BannerControllerOnPanel::OnEnabled() {
  if (takeAction_ == BannerDO::hideOnEnable) Zuv::AdsManager::HideSmallBanner();
}

void BannerControllerOnPanel::OnDisabled() {
  if (takeAction_ == BannerDO::showOnDisable) Zuv::AdsManager::ShowSmallBanner(BannerPosition::Undefined);
}
