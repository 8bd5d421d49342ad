#pragma once

#include <map>

#include "engine/audio/sound_clip.h"
#include "framework/audio/playing_sound.h"
#include "framework/localization/languages.h"

namespace RateMePlugin {

using namespace Zuv;

// The dialogue that asks for a rating: its counters in the preferences, its texts and voice, and what its stars and
// buttons do. It is not offered again after a good rating, a second poor one or a third closing.
class RateMeModule {
 public:
  enum class DialogState { Hided, ShowOnScene, ShowTemplate };

  struct LocalisedData {
    Ref<SoundClip> audio;
    std::string txt;
    std::string ToString() const;
  };

  static constexpr const char* closed_var = "RateMeModule:closed";
  static constexpr const char* negative_var = "RateMeModule:negative";
  static constexpr const char* positive_var = "RateMeModule:positive";
  static constexpr int negative_limit = 2, closed_limit = 3;
  static constexpr const char* clip_prefix = "rateme";
  static constexpr const char* resource_folder = "RateMeModuleRes/";
  static constexpr float kDelayedRating = 1;

  // With `load_scene` the dialogue lives in the offer's scene; else a copy of the template
  // "RateMeModuleRes/RateMeCanvas" is shown. Without `forse`, it shows only when CanShow.
  static bool ShowDialogue(bool show, bool forse, bool load_scene);
  static bool IsValidEvaluation();
  static bool CanShow(float t);
  static bool IsVisible();
  static bool IsOnline();
  static void SetInterval(float delay);

  static std::string GetLocalisedText();
  static Ref<SoundClip> GetLocalisedAudio();
  static void PlaySound(bool play);

  static void OnRateClicked();
  static void OnClosed();
  static void OnStarClicked(bool positive, float x);
  static void RateApplication();

  // Raised with whether the rating was good, when the dialogue closes.
  static Event<bool>& OnCloseDialogue();
  static DialogState is_shown();
  static bool positive();
  static void set_positive(bool positive);
  static int closed_val();
  static int negative_val();
  static int positive_val();

  // Reads the text asset's lines "Language:text".
  static std::map<Localization::Language, std::string> ParseTexts(std::string_view text);
};

}  // namespace RateMePlugin
