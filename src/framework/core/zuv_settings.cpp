/*
 * Reads the project settings from a YAML file into one shared data object and hands out a constant
 * reference to it. LoadedSettings does the reading in its constructor, and Describe maps the
 * file's keys to the fields. Other code, such as PathInfo, goes through ZuvSettings::settings().
 * The version methods derive their results from the loaded fields on each call.
 */
#include "framework/core/zuv_settings.h"

#include "framework/core/awake_static.h"
#include "framework/core/const_settings.h"

namespace Zuv {
namespace {

struct LoadedSettings {
  // A missing file leaves the defaults in `data`. So does a ContentError, which is logged, because
  // the assignment happens only after the whole file has been read. The awake switch is set in
  // each of these cases, from whatever `data` then holds.
  LoadedSettings() {
    const std::string file = fmt::format("{}ProjectSettings.yaml", Content::kResources);
    try {
      if (Content::Exists(file)) data = ReadAs<ZuvSettingsData>(Data::Load(file));
    } catch (const ContentError& error) {
      Log::Write(LogLevel::Error, error.what());
    }
    *AwakeStatic::enabled = data.static_awake_initialization;
  }

  ZuvSettingsData data;
};

Slot<LoadedSettings> loaded;

}  // namespace

// The strings are the keys looked up in the settings file, so renaming one without changing the
// file cuts its field off from its value.
void ZuvSettingsData::Describe(Schema<ZuvSettingsData>& schema) {
  schema.Field("android_policy_url", &ZuvSettingsData::android_policy_url);
  schema.Field("ios_policy_url", &ZuvSettingsData::ios_policy_url);
  schema.Field("android_terms_url", &ZuvSettingsData::android_terms_url);
  schema.Field("ios_terms_url", &ZuvSettingsData::ios_terms_url);
  schema.Field("store_details_url", &ZuvSettingsData::store_details_url);
  schema.Field("ios_store_host", &ZuvSettingsData::ios_store_host);
  schema.Field("ios_short_link_domain", &ZuvSettingsData::ios_short_link_domain);
  schema.Field("android_store_origin", &ZuvSettingsData::android_store_origin);
  schema.Field("ios_store_origin", &ZuvSettingsData::ios_store_origin);
  schema.Field("ios_lookup_origin", &ZuvSettingsData::ios_lookup_origin);
  schema.Field("publisher_site_url", &ZuvSettingsData::publisher_site_url);
  schema.Field("publisher_name", &ZuvSettingsData::publisher_name);
  schema.Field("android_developer_page", &ZuvSettingsData::android_developer_page);
  schema.Field("ios_developer_page", &ZuvSettingsData::ios_developer_page);
  schema.Field("publisher_banner_url", &ZuvSettingsData::publisher_banner_url);
  schema.Field("publisher_icon_url", &ZuvSettingsData::publisher_icon_url);
  schema.Field("qa_access_code", &ZuvSettingsData::qa_access_code);
  schema.Field("click_btn_sound", &ZuvSettingsData::click_btn_sound);
  schema.Field("audio_controller_debug", &ZuvSettingsData::audio_controller_debug);
  schema.Field("audio_groups", &ZuvSettingsData::audio_groups);
  schema.Field("scene_loader_debug", &ZuvSettingsData::scene_loader_debug);
  schema.Field("transition_duration", &ZuvSettingsData::transition_duration);
  schema.Field("first_scene_name", &ZuvSettingsData::first_scene_name);
  schema.Field("transition_method", &ZuvSettingsData::transition_method);
  schema.Field("available_languages", &ZuvSettingsData::available_languages);
  schema.Field("localized_local_storage", &ZuvSettingsData::localized_local_storage);
  schema.Field("locale_text_format", &ZuvSettingsData::locale_text_format);
  schema.Field("localized_text_path", &ZuvSettingsData::localized_text_path);
  schema.Field("asset_bundle_storage_enabled", &ZuvSettingsData::asset_bundle_storage_enabled);
  schema.Field("global_bundle_storage_path", &ZuvSettingsData::global_bundle_storage_path);
  schema.Field("custom_global_assets_version", &ZuvSettingsData::custom_global_assets_version);
  schema.Field("static_awake_initialization", &ZuvSettingsData::static_awake_initialization);
  schema.Field("encryption_pass_phrase", &ZuvSettingsData::encryption_pass_phrase);
}

// Without a custom version this is 1, a custom 0 takes the number from ConstSettings, and a custom
// 7 stays 7.
uint32_t ZuvSettingsData::global_assets_version() const {
  const int version = custom_global_assets_version.value_or(1);
  return version == 0 ? ConstSettings::GetVersionNumber() : version;
}

std::string ZuvSettingsData::global_assets_version_folder() const {
  // Unset means no folder at all, although global_assets_version() then returns 1. A custom 0
  // still gives a folder, named after the ConstSettings number.
  return custom_global_assets_version ? std::to_string(global_assets_version()) : "";
}

const ZuvSettingsData& ZuvSettings::settings() { return loaded->data; }

}  // namespace Zuv
