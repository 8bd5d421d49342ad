#pragma once

#include "framework/localization/languages.h"

namespace Zuv {

// The framework's own messages come in Russian and English, and need no text table.
inline std::string_view RussianOrEnglish(std::string_view russian, std::string_view english) {
  return Localization::Languages::GetLanguage() == Localization::Language::Russian ? russian : english;
}

}  // namespace Zuv
