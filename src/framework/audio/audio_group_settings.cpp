/*
 * Describes a sound group's settings to the schema and names groups by index: 0 to 2 come from a
 * table, other numbers read like "Id 3".
 */
#include "framework/audio/audio_group_settings.h"

namespace Zuv::Audio {

void AudioGroupSettings::Describe(Schema<AudioGroupSettings>& schema) {
  schema.Field("isMusicLike", &AudioGroupSettings::isMusicLike);
  schema.Field("isSoloGroup", &AudioGroupSettings::isSoloGroup);
  schema.Field("volume_multiplier", &AudioGroupSettings::volume_multiplier);
}

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  constexpr std::array kNames{"FX", "VOICE", "MUSIC"};
  return index >= FX && index <= MUSIC ? kNames[index] : fmt::format("Id {}", index);
}

}  // namespace Zuv::Audio
