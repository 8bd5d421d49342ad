#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/languages.h"
#include "framework/localization/text_format.h"

namespace Zuv::Localization {

// One text of a table.
struct LocalTextData {
  std::string key, text;
};

// The texts of one language.
struct LocalizationText {
  // Shown for a key that is missing.
  static constexpr std::string_view empty = "####";

  // False when the file holds no texts; throws a ParseError when it is not JSON or XML.
  // `lang_key` names the language's column in the obsolete CSV format.
  static bool TryParse(std::string_view content, TextFormat format, LocalizationText& result,
                       std::string_view lang_key = {});

  // The first text with exactly that key. A missing key without a default is an error.
  std::string Get(std::string_view key, std::string_view defVal = {}) const;

  std::vector<LocalTextData> data;
  Language loaded_lang = Language::None;
};

}  // namespace Zuv::Localization
