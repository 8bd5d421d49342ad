/*
 * Registers the localization components with the catalog, two of them under a "Linker::" name as
 * well, and adds InitLocalization::Init to the calls in the catalog's after_first_scene list.
 */
#include "framework/localization/components.h"

#include "framework/localization/lang_button.h"
#include "framework/localization/language_labels.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/sliding_panel.h"

namespace Zuv::Localization {

void RegisterLocalization(Catalog& catalog) {
  catalog.Add<LanguageTextKey, LanguageText, LangButton, LangToggle, SlidingPanel>();
  catalog.AddAs<LanguageTextKey>("Linker::LanguageTextKey");
  catalog.AddAs<SlidingPanel>("Linker::SlidingPanel");
  catalog.after_first_scene.push_back(&InitLocalization::Init);
}

}  // namespace Zuv::Localization
