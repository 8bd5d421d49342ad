#pragma once

#include <map>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/localization/languages.h"

namespace Zuv::Localization {

// Shows the current language's flag and name.
class LangButton final : public Component {
 public:
  static void Describe(Schema<LangButton>& schema);

  // "Language: English", in that language where we have the words.
  static std::string GetLangText(Language lang);

  void SetSprite(Language lang);
  // Empty, and an error, when it has no icon.
  Sprite GetLangSprite(Language lang) const;
  Ref<UiImage> GetButtonImage() const { return Get<UiImage>(); }
  // For building a panel: replaces the children of `toggles_parrent` with one toggle for each icon.
  void SpawnToggles();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ParseIcons();
  void SpawnToggle(Language lang);

  std::vector<Sprite> lang_array;  // Each is named after its language.
  std::map<Language, size_t> lang_icons;
  Ref<SceneObject> parentSettings;  // Hidden when there is nothing to choose.
  Ref<SceneObject> toggles_parrent, toggle_template;
  Ref<UiText> language_text;
};

}  // namespace Zuv::Localization
