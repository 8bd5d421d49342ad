/*
 * Ties a scene offer to the rating dialogue: showing the offer opens the dialogue, and the
 * dialogue's close event completes the offer.
 */
#include "services/rate_me/rate_me_offer.h"

#include "services/rate_me/rate_me_module.h"

namespace RateMePlugin {

RataMeBaseOffer::RataMeBaseOffer() : on_close_([this](bool positive) { OnCloseDialog(positive); }) {}

bool RataMeBaseOffer::IsEmpty() {
  return Device::is_mobile() || Device::is_editor() ? SceneOfferBase::IsEmpty() : true;
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // Subscribed for one showing only; OnCloseDialog removes it, so later closings don't complete
  // this offer again.
  RateMeModule::OnCloseDialogue() += on_close_;
  // Forced, so CanShow's online and interval checks don't apply here.
  RateMeModule::ShowDialogue(true, true, true);
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool /*positive*/) {
  RateMeModule::OnCloseDialogue() -= on_close_;
  OnComplete();
}

}  // namespace RateMePlugin
