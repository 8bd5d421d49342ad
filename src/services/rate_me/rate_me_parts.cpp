/*
 * Runs the pieces of the rating dialogue, which reach one another through static events instead of
 * references. A pressed star invokes OnStarClicked with its horizontal position; enabled stars
 * relight themselves from it and the rate button unlocks. The rate button then invokes
 * OnRateClicked, while the close button invokes OnClose or switches scene. Subscriptions to the
 * star event last from OnEnabled to OnDisabled, so a disabled star or button misses presses.
 */
#include "services/rate_me/rate_me_parts.h"

#include "engine/ui/ui_text.h"
#include "framework/core/zuv_settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/rate_me/rate_me_module.h"

namespace RateMePlugin {
using SceneManagement::SceneLoaderBase;

void PanelScript::Describe(Schema<PanelScript>& schema) {
  schema.Field("order", &PanelScript::order);
  schema.Field("background", &PanelScript::background);
  schema.Field("animate", &PanelScript::animate);
}

void PanelScript::OnEnabled() {
  if (background) {
    // Starts away from the target and eases back to it.
    const float alpha = background->alpha();
    // The target is 100/255, about 0.39: an alpha of 0.3 restarts at 0 and rises, while 0.45
    // restarts at 0.9 and falls.
    background->set_alpha(alpha <= target_alpha ? 0 : std::min(1.f, alpha * 2));
    fading_ = true;
  }
  OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisabled() { OrderedViewsManager::RemoveView(this); }

void PanelScript::OnFrame() {
  if (!fading_ || !background) return;
  const float alpha = background->alpha(), step = Time::real_delta();
  // Alpha changes by one per second of real time and is clamped to the target, so the exact
  // comparison below ends the fade.
  const float next = alpha < target_alpha ? std::min(target_alpha, alpha + step) : std::max(target_alpha, alpha - step);
  background->set_alpha(next);
  fading_ = next != target_alpha;
}

void PanelScript::OnVisibilityChanged(bool visible) { object().set_local_scale(visible ? 1.f : 0.f); }

void StarScript::Describe(Schema<StarScript>& schema) { schema.Field("positive", &StarScript::positive); }

void StarScript::OnCreated() {
  image_ = Get<UiImage>();
  SetActive(false);
}

void StarScript::OnEnabled() { OnStarClicked += {this, &StarScript::OnAnyStar}; }
void StarScript::OnDisabled() { OnStarClicked -= {this, &StarScript::OnAnyStar}; }

void StarScript::OnPointerPress(const PointerEvent& /*event*/) {
  OnStarClicked.Invoke(positive, object().position().x);
}

// With stars at x 1 to 5 and the one at 3 pressed, 1 to 3 light up and the others dim. The pressed
// star hears its own event, and equality lights it.
void StarScript::OnAnyStar(bool /*positive*/, float x) { SetActive(x >= object().position().x); }

void StarScript::SetActive(bool active) {
  if (image_) image_->set_alpha(active ? 1 : PanelScript::target_alpha);
}

void RateButtonScript::Describe(Schema<RateButtonScript>& schema) {
  schema.Field("ignoreStars", &RateButtonScript::ignoreStars);
  schema.Field("animator", &RateButtonScript::animator);
}

void RateButtonScript::OnCreated() {
  button_ = Get<UiButton>();
  // Adding a missing button here lets OnAnyStar and Pressed use button_ without a check.
  if (!button_) button_ = object().Add<UiButton>();
  button_->OnClick += {this, &RateButtonScript::Pressed};
  button_->set_interactable(ignoreStars);
  if (animator) animator->set_enabled(ignoreStars);
}

void RateButtonScript::OnEnabled() { StarScript::OnStarClicked += {this, &RateButtonScript::OnAnyStar}; }
void RateButtonScript::OnDisabled() { StarScript::OnStarClicked -= {this, &RateButtonScript::OnAnyStar}; }

void RateButtonScript::OnAnyStar(bool /*positive*/, float /*x*/) {
  button_->set_interactable(true);
  if (animator) animator->set_enabled(true);
}

void RateButtonScript::Pressed() {
  if (ignoreStars) RateMeModule::set_positive(true);
  if (button_->interactable()) OnRateClicked.Invoke();
}

void CloseButton::OnCreated() {
  Ref<UiButton> button = Get<UiButton>();
  if (!button) button = object().Add<UiButton>();
  button->OnClick += {this, &CloseButton::Pressed};
}

void CloseButton::Pressed() {
  // When OnClose tests true, its handlers alone decide what follows and no scene is switched here.
  if (*OnClose) return OnClose.Invoke();
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::first_scene());
}

void TextScript::OnEnabled() {
  if (const Ref<UiText> text = Get<UiText>()) text->set_text(RateMeModule::GetLocalisedText());
}

}  // namespace RateMePlugin
