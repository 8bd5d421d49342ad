#pragma once

#include <string_view>

namespace engine {

// The language that the device is set to.
// clang-format off
enum class SystemLanguage {
  Unknown, Albanian, Arabic, Belarusian, Bengali, Catalan, Chinese, Czech, Danish, Dutch, English, Filipino, Finnish,
  French, German, Greek, Hebrew, Hindi, Indonesian, Italian, Japanese, Kazakh, Korean, Kyrgyz, Norwegian, Polish,
  Portuguese, Romanian, Russian, Sinhala, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
};
// clang-format on

// The language of a locale name such as "ru_RU.UTF-8". The plain "C" locale is English.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine
