#pragma once

#include "engine/ui/ui_text.h"
#include "framework/localization/languages.h"

namespace Zuv::Localization {

// The base of the components that keep their object's UiText in the current language while they are enabled.
class LocalizedLabel : public Component {
 public:
  void Refresh(Language any_lang = Language::None);

  void OnLoaded() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  virtual std::string Translate(const std::string& shown) = 0;
};

// Shows the text of a key.
class LanguageTextKey final : public LocalizedLabel {
 public:
  static void Describe(Schema<LanguageTextKey>& schema);

  std::string text_key;
  // For a missing key. When empty, it is the text that the label first had.
  std::string defaultValue;

 private:
  std::string Translate(const std::string& shown) override;
};

// The older form of LanguageTextKey, with a fixed set of keys.
class LanguageText final : public LocalizedLabel {
 public:
  enum class AliasNames { play_btn };

  static void Describe(Schema<LanguageText>& schema);

  AliasNames alias = AliasNames::play_btn;

 private:
  std::string Translate(const std::string& shown) override;
};

}  // namespace Zuv::Localization
