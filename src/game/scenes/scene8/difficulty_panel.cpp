/*
 * Wires two buttons to one static event and switches the panel's body on and off. Showing takes
 * effect at once, while hiding runs as steps that wait 0.2 seconds first.
 */
#include "game/scenes/scene8/difficulty_panel.h"

#include "engine/ui/ui_button.h"

namespace {

constexpr float kHideSeconds = 0.2f;

}  // namespace

void Scene8_DifficultyPanel::OnCreated() {
  *instance_ = *this;
  object().ForEach(Among::All, [this](SceneObject& part) {
    if (!panelObj && part.name().find("Obj") != std::string::npos) panelObj = part;
    if (part.name() == "ButtonEasy") part.Get<UiButton>()->OnClick += {this, &Scene8_DifficultyPanel::Easy};
    if (part.name() == "ButtonHard") part.Get<UiButton>()->OnClick += {this, &Scene8_DifficultyPanel::Hard};
  });
  // Show and IeHide use the body without a test, so a panel lacking one is refused at creation.
  if (!panelObj) throw std::runtime_error("the difficulty panel has no body");
  panelObj->set_active(false);
}

void Scene8_DifficultyPanel::Show(bool show) {
  if (show) {
    panelObj->set_active(true);
    return;
  }
  Start(IeHide());
}

Steps Scene8_DifficultyPanel::IeHide() {
  co_await Seconds(kHideSeconds);
  panelObj->set_active(false);
}
