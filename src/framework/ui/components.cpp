/*
 * Enters the UI components in the catalog, and adds the start functions of the pause, version
 * check and tween code to its after_first_scene list. A component has to be entered here for the
 * catalog to know it by name.
 */
#include "framework/ui/components.h"

#include "framework/ui/alignment.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/check_version_module.h"
#include "framework/ui/destroy_with_delay.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/no_internet_plug.h"
#include "framework/ui/ordered_scene_object.h"
#include "framework/ui/pause_buttons.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/safe_area_alignment.h"
#include "framework/ui/safe_area_container.h"
#include "framework/ui/service_message.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "framework/ui/tween_init.h"
#include "framework/ui/update_app_button.h"

namespace Zuv {
namespace {

// Under its own name and under its older one.
template <class... T>
void AddWithAlias(Catalog& catalog) {
  // The fold expression below repeats AddAs for each type of the pack, with "Linker::" before what
  // ClassName returns, so both names lead to the same type.
  catalog.Add<T...>();
  (catalog.AddAs<T>("Linker::" + ClassName(typeid(T))), ...);
}

}  // namespace

void RegisterUi(Catalog& catalog) {
  catalog.Add<EndlessRotation, OrderedSceneObject, PauseButton, PauseToggleButton, SafeAreaAlignment, SafeAreaContainer,
              SettingsPanel, UpdateAppButton, Utility::NoInternetPlug, Utility::DestroyWithDelay,
              Utility::ObsoletedTemplateComponent>();
  AddWithAlias<Alignment, CanvasBlocker, DialoguePanel, PausePanel, PointerClickHandler, QuitMenu, ServiceMessage,
               SmartAspectRatio, WarningPanel>(catalog);
  // The prefixed name stands for DialoguePanel, not for the SettingsPanel class entered above.
  // Moving SettingsPanel into the AddWithAlias list would claim this name for a second type.
  catalog.AddAs<DialoguePanel>("Linker::SettingsPanel");
  catalog.after_first_scene.push_back(&PauseManager::StaticAwake);
  catalog.after_first_scene.push_back(&CheckVersionModule::StaticAwake);
  catalog.after_first_scene.push_back(&TweenInit::Init);
}

}  // namespace Zuv
