/*
 * Places the family, waits for one of two age buttons, and turns the choice into a control scheme
 * and an analytics mode before the menu scene opens. Both buttons end in Play and differ only in
 * the values they pass. The buttons are bound while the component is enabled and released when it
 * is disabled.
 */
#include "game/shell/button_menu_controller.h"

#include "engine/storage/preferences.h"
#include "engine/ui/ui_button.h"
#include "framework/core/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/family_order.h"
#include "game/shell/player_controller.h"
#include "game/shell/progress.h"

void ButtonMenuController::Describe(Schema<ButtonMenuController>& schema) {
  schema.Field("buttonAge2", &ButtonMenuController::buttonAge2).Required();
  schema.Field("buttonAge4", &ButtonMenuController::buttonAge4).Required();
  schema.Field("zunaController", &ButtonMenuController::zunaController).Required();
  schema.Field("marvikController", &ButtonMenuController::marvikController).Required();
  schema.Field("mamaController", &ButtonMenuController::mamaController).Required();
  schema.Field("papaController", &ButtonMenuController::papaController).Required();
  schema.Action("PlayEasy", &ButtonMenuController::PlayEasy);
  schema.Action("PlayHard", &ButtonMenuController::PlayHard);
}

// Until a button is pressed the mode is 0; Play then replaces it with 2 or 5.
void ButtonMenuController::OnCreated() { Zuv::AnalyticsManager::set_game_mode(kChoosing); }

void ButtonMenuController::OnEnabled() {
  buttonAge2->OnClick += {this, &ButtonMenuController::PlayEasy};
  buttonAge4->OnClick += {this, &ButtonMenuController::PlayHard};
}

void ButtonMenuController::OnDisabled() {
  // The buttons may already be gone when the scene is torn down, so they are tested here though
  // not in OnEnabled.
  if (buttonAge2) buttonAge2->OnClick -= {this, &ButtonMenuController::PlayEasy};
  if (buttonAge4) buttonAge4->OnClick -= {this, &ButtonMenuController::PlayHard};
}

void ButtonMenuController::OnFirstFrame() {
  const std::pair<Ref<PlayerController>, std::string_view> places[] = {{zunaController, "Way_Zuna1"},
                                                                       {marvikController, "Way_Marvik1"},
                                                                       {mamaController, "Way_mama1"},
                                                                       {papaController, "Way_papa1"}};
  // Only x and y are taken from the marker, so each character keeps its own depth. RequireObject
  // is used because a marker missing from the scene leaves no place to stand.
  for (const auto& [character, place] : places) character->object().set_xy(RequireObject(place)->xy());
  InitLayers();
}

void ButtonMenuController::InitLayers() { InitFamilyLayers(); }

void ButtonMenuController::Play(bool taps, int game_mode) {
  // Saved at once: the choice must outlast the app being closed straight after.
  Progress::SetTapControl(taps);
  // Set before the scene switch, so that the menu opens with the chosen mode already in force.
  Zuv::AnalyticsManager::set_game_mode(game_mode);
  Log::Info("{}", Preferences::GetInt("controlIsHard"));
  // The choice is not handed to the next scene directly; what has to carry over is stored by the
  // lines above.
  Zuv::SceneManagement::SceneLoaderBase::SwitchToScene("MainMenu");
}
