#pragma once

#include "framework/audio/audio_group_settings.h"
#include "framework/core/path_info.h"
#include "framework/localization/text_format.h"

namespace Zuv {

enum class TransitionMethod { Default, Tween, None };

// The project's settings. The values here hold where "resources/ProjectSettings.yaml" is silent.
struct ZuvSettingsData {
  static void Describe(Schema<ZuvSettingsData>& schema);

  uint32_t global_assets_version() const;
  std::string global_assets_version_folder() const;

  // The publisher's pages; the shipped settings leave them empty, which hides their links.
  std::string android_policy_url = "https://brulo.example/privacy_policy_app.html";
  std::string ios_policy_url = "https://brulo.example/privacy_policy_app_ios.html";
  std::string android_terms_url = "https://brulo.example/terms_of_use_app.html";
  std::string ios_terms_url = "https://brulo.example/terms_of_use_app_ios.html";
  // An app's page in the store, up to its id.
  std::string store_details_url = "https://play.store.example/store/apps/details?id=";
  std::string ios_store_host = "apps.store.example";
  std::string ios_short_link_domain = "links.brulo.example";
  // The web origins of the two stores and of the iOS store's lookup service, for reading their pages.
  std::string android_store_origin = "https://play.store.example";
  std::string ios_store_origin = "https://apps.store.example";
  std::string ios_lookup_origin = "https://lookup.store.example";

  // The publisher: the links of its own, and the page that advertises its apps when no other is known.
  std::string publisher_site_url = "https://brulo.example";
  std::string publisher_name = "Brulo Games";
  std::string android_developer_page = "https://play.store.example/store/apps/dev?id=brulo";
  std::string ios_developer_page = "https://apps.store.example/us/developer/id0";
  std::string publisher_banner_url = "https://brulo.example/ads/banner.png";
  std::string publisher_icon_url = "https://brulo.example/ads/icon.png";

  // What a tester types to open the testers' panel.
  std::string qa_access_code = "8253";

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  std::vector<Audio::AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

  bool scene_loader_debug = false;
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";
  TransitionMethod transition_method = TransitionMethod::Tween;

  std::vector<Localization::Language> available_languages{Localization::Language::English,
                                                          Localization::Language::Russian};
  std::vector<Localization::Language> localized_local_storage;
  Localization::TextFormat locale_text_format = Localization::TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text"};

  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  // Without one, paths have no version folder; 0 means the app's own version. "No version" is left out rather than
  // written as 4294967295, which is too large for a whole number of the settings file.
  std::optional<int> custom_global_assets_version;

  bool static_awake_initialization = true;

  // The key of the texts that EncryptionTool stored; changing it loses them.
  std::string encryption_pass_phrase = "Kfq:{r&3w!Tb:x~}Gn^7dk4R=;H81Nwz";
};

// Loads the settings on first use.
class ZuvSettings {
 public:
  static const ZuvSettingsData& settings();
  static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

  // A switch of the testers' panel.
  static inline Slot<bool> isUnlockedProgress;
};

}  // namespace Zuv
