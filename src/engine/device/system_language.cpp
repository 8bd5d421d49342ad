/*
 * Finds a language by cutting the locale name at its first separator and looking up the front part
 * in a table, without regard to case.
 */
#include "engine/device/system_language.h"

#include <utility>

#include "engine/core/names.h"

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // clang-format off
  constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"", English}, {"C", English}, {"POSIX", English}, {"ar", Arabic}, {"be", Belarusian}, {"bn", Bengali},
      {"ca", Catalan}, {"cs", Czech}, {"da", Danish}, {"de", German}, {"el", Greek}, {"en", English}, {"es", Spanish},
      {"fi", Finnish}, {"fil", Filipino}, {"fr", French}, {"he", Hebrew}, {"hi", Hindi}, {"id", Indonesian},
      {"it", Italian}, {"ja", Japanese}, {"kk", Kazakh}, {"ko", Korean}, {"ky", Kyrgyz}, {"nb", Norwegian},
      {"nl", Dutch}, {"nn", Norwegian}, {"no", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian},
      {"ru", Russian}, {"si", Sinhala}, {"sq", Albanian}, {"sv", Swedish}, {"th", Thai}, {"tl", Filipino},
      {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese}, {"zh", Chinese},
  };
  // clang-format on
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
  // Whole codes are compared, so "fil" is not taken for "fi". "pt_BR" and "pt-PT" are both cut to
  // "pt" and give Portuguese; a name without a separator is compared as it is.
  for (const auto& [known, language] : kCodes) {
    if (EqualIgnoringCase(code, known)) return language;
  }
  // A code that the table lacks is not taken for English; callers must be ready for Unknown.
  return Unknown;
}

}  // namespace engine
