/*
 * Passes raw bytes to the game's parsers for preferences, scenes, text tables and store pages.
 * Results are dropped, except that JSON must survive being printed and parsed again.
 */
#include "fuzz/readers.h"

#include <stdexcept>

#include "engine/scene/stage.h"
#include "engine/storage/json.h"
#include "engine/storage/parse_error.h"
#include "framework/localization/csv_reader.h"
#include "framework/ui/check_version_module.h"

namespace fuzzed {

void ReadPreferences(std::string_view bytes) {
  engine::Json value;
  try {
    value = engine::Json::Parse(bytes);
  } catch (const engine::ParseError&) {
    return;
  }
  // Tries the text both without an indent and with an indent of 2.
  for (const std::optional<int> indent : {std::optional<int>{}, std::optional<int>{2}}) {
    if (engine::Json::Parse(value.ToText(indent)) != value) throw std::logic_error("printed JSON reads differently");
  }
}

void ReadScene(std::string_view bytes, const PlaceFile& place) {
  place("fuzzed.yaml", bytes);
  // A file that cannot be read is logged, and the scene is not loaded.
  engine::Stage::LoadNow("fuzzed");
}

void ReadTextTable(std::string_view bytes) { std::ignore = Zuv::Localization::CSVReader::Read(bytes); }

void ReadStorePage(std::string_view bytes) { std::ignore = Zuv::CheckVersionModule::ParsePage(bytes); }

}  // namespace fuzzed
