/*
 * Shows the current language as an icon and a caption, and builds the toggles for choosing
 * another. ParseIcons maps each language to a position in lang_array by the sprite's name, and
 * GetLangSprite looks icons up in that map. SetSprite runs on enabling and on each language change
 * in between, until disabling ends the subscription. SpawnToggles works from the same map and
 * fills it first if need be, so it does not depend on OnCreated having run.
 */
#include "framework/localization/lang_button.h"

#include "framework/localization/lang_toggle.h"

namespace Zuv::Localization {

void LangButton::Describe(Schema<LangButton>& schema) {
  schema.Field("lang_array", &LangButton::lang_array);
  schema.Field("parentSettings", &LangButton::parentSettings);
  schema.Field("toggles_parrent", &LangButton::toggles_parrent);
  schema.Field("toggle_template", &LangButton::toggle_template);
  schema.Field("language_text", &LangButton::language_text);
  schema.Action("SpawnToggles", &LangButton::SpawnToggles);
}

std::string LangButton::GetLangText(Language lang) {
  using enum Language;
  // clang-format off
  constexpr std::pair<Language, std::string_view> kTexts[] = {
      {Belarusian, "Мова: Беларуская"}, {Catalan, "Idioma: català"}, {Chinese, "语言中文"}, {Czech, "Jazyk: čeština"},
      {Danish, "Sprog: dansk"}, {Dutch, "Taal: Nederlands"}, {Finnish, "Suomalainen"}, {French, "Langue: Française"},
      {German, "Sprache: Deutsche"}, {Greek, "ελληνική γλώσσα"}, {Indonesian, "Bahasa: Indonesia"},
      {Italian, "lingua italiana"}, {Japanese, "日本語"}, {Korean, "언어 한국어"}, {Norwegian, "Norsk språk"},
      {Polish, "Język: Polski"}, {Portuguese, "Idioma: Portugues"}, {Romanian, "limba română"},
      {Russian, "Язык: Русский"}, {Spanish, "Lengua: Española"}, {Turkish, "Dil Türkçe"},
      {Ukrainian, "Мова: Українська"}, {Vietnamese, "Tiếng việt"}, {Hindi, "भाषा हिंदी"},
  };
  // clang-format on
  for (const auto& [known, text] : kTexts) {
    if (known == lang) return std::string(text);
  }
  // Languages without a line in the table end here, English among them, whose caption is
  // "Language: English".
  return fmt::format("Language: {}", EnumName(lang));
}

void LangButton::OnCreated() {
  // The map must be filled before SetSprite looks for an icon in it.
  ParseIcons();
  if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->set_active(false);
}

void LangButton::OnEnabled() {
  Languages::OnLangChange += {this, &LangButton::SetSprite};
  // Changes made while the button was disabled went unheard, so it catches up with the language in
  // force now.
  SetSprite(Languages::GetLanguage());
}

void LangButton::OnDisabled() { Languages::OnLangChange -= {this, &LangButton::SetSprite}; }

void LangButton::ParseIcons() {
  for (size_t i = 0; i < lang_array.size(); ++i) {
    // An empty entry is passed over but still counts as a position: sprites named English, none,
    // Russian give English 0 and Russian 2.
    if (!lang_array[i]) continue;
    const Language lang = Utils::ToEnum(lang_array[i].name(), Language::None);
    if (lang == Language::None) {
      Log::Info("LangButton: Key are not language {}", lang_array[i].name());
    } else {
      // The map holds the position, not the sprite. If two sprites bear the same language's name,
      // the later one wins.
      lang_icons[lang] = i;
    }
  }
}

void LangButton::SetSprite(Language lang) {
  // Without an icon the button keeps the picture it had, while the caption below still changes.
  if (const Sprite icon = GetLangSprite(lang)) GetButtonImage()->set_sprite(icon);
  if (language_text) language_text->set_text(GetLangText(lang));
}

Sprite LangButton::GetLangSprite(Language lang) const {
  if (const auto icon = lang_icons.find(lang); icon != lang_icons.end()) return lang_array[icon->second];
  Log::Error("No language icon for {}", EnumName(lang));
  return {};
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_template) return;
  if (lang_icons.empty()) ParseIcons();
  for (const Ref<SceneObject>& old : toggles_parrent->children()) DestroyNow(old);

  // A toggle must know its language before it is created, or it would hide itself.
  const bool was_active = toggles_parrent->active();
  toggles_parrent->set_active(false);
  // The map runs in the order of the languages' numbers, not of lang_array, so English (10) comes
  // before Russian (30) however the sprites are listed.
  for (const auto& icon : lang_icons) SpawnToggle(icon.first);
  toggles_parrent->set_active(was_active);
}

void LangButton::SpawnToggle(Language lang) {
  const Ref<SceneObject> copy = toggle_template->Copy(toggles_parrent);
  copy->set_name(std::string(EnumName(lang)));
  copy->set_local_scale(1);
  const Ref<UiToggle> toggle = copy->Get<UiToggle>();
  if (!toggle) return;
  if (const Ref<UiImage> image = copy->GetBelow<UiImage>()) image->set_sprite(GetLangSprite(lang));
  if (const Ref<LangToggle> chooser = copy->Get<LangToggle>()) chooser->lang = lang;
  // The group is optional; when toggles_parrent has none, the copy keeps whatever group it got
  // from the template.
  if (const Ref<UiToggleGroup> group = toggles_parrent->Get<UiToggleGroup>()) toggle->set_group(group);
}

}  // namespace Zuv::Localization
