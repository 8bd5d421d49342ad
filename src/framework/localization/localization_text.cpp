/*
 * Turns the content of a table file into pairs of key and text, and finds a text by its key.
 * TryParse lets Parse choose a reader by format; a reader that doesn't find the expected layout
 * returns an empty list, which TryParse reports as false. The CSV form alone uses lang_key,
 * because it keeps a column for each language.
 */
#include "framework/localization/localization_text.h"

#include "engine/storage/json.h"
#include "engine/storage/xml.h"
#include "framework/localization/csv_reader.h"
#include "framework/localization/localization_manager.h"

namespace Zuv::Localization {
namespace {

using Texts = std::vector<LocalTextData>;

Texts FromJson(const Json& table) {
  Texts texts;
  for (const Json& entry : table["data"].items()) {
    // An entry without a key could not be looked up, so it is skipped.
    if (entry.Has("key")) texts.push_back({entry["key"].AsString(), entry["text"].AsString()});
  }
  return texts;
}

Texts FromXml(const XmlElement& root) {
  const XmlElement* list = root.name == "LocalizationText" ? root.Child("data") : nullptr;
  if (!list) return {};
  Texts texts;
  for (const XmlElement& entry : list->children) {
    if (entry.name == "String") texts.push_back({entry.Attribute("key"), entry.Attribute("text")});
  }
  return texts;
}

std::string TrimmedCell(const CSVReader::Row& row, std::string_view column) {
  const auto cell = row.find(column);
  // A row that lacks the column yields an empty string, so FromCsv still keeps that row.
  if (cell == row.end()) return {};
  return std::string(
      CSVReader::Trim(std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second), " \t"));
}

Texts FromCsv(const std::vector<CSVReader::Row>& rows, std::string_view lang_key) {
  // The first row alone decides whether the language has a column.
  if (rows.empty() || !rows.front().contains(lang_key)) return {};
  Texts texts;
  for (const CSVReader::Row& row : rows) texts.push_back({TrimmedCell(row, "Keys"), TrimmedCell(row, lang_key)});
  return texts;
}

Texts Parse(std::string_view content, TextFormat format, std::string_view lang_key) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return FromJson(Json::Parse(content));
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return FromXml(XmlElement::Parse(content));
    case TextFormat::Obsolete:
      return FromCsv(CSVReader::Read(content), lang_key);
    default:
      return {};
  }
}

}  // namespace

bool LocalizationText::TryParse(std::string_view content, TextFormat format, LocalizationText& result,
                                std::string_view lang_key) {
  // The whole result is replaced, so loaded_lang falls back to None even on success, and a caller
  // has to set it afterwards. If Parse throws, the old result stays.
  result = {Parse(content, format, lang_key)};
  return !result.data.empty();
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  const auto found = std::ranges::find(data, key, &LocalTextData::key);
  // A key that exists with an empty text returns that empty text, not the default.
  if (found != data.end()) return found->text;
  if (!defVal.empty()) return std::string(defVal);
  Log::Error("{}Text with key '{}'  does not exist .", LocalizationManager::log_prefix, key);
  return std::string(empty);
}

}  // namespace Zuv::Localization
