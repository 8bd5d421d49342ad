#include "framework/localization/components.h"

#include "framework/localization/language_labels.h"
#include "framework/localization/localization_manager.h"

namespace Zuv::Localization {

void RegisterLocalization(Catalog& catalog) {
  catalog.Add<LanguageTextKey, LanguageText>();
  catalog.AddAs<LanguageTextKey>("Linker::LanguageTextKey");
  catalog.after_first_scene.push_back(&InitLocalization::Init);
}

}  // namespace Zuv::Localization
