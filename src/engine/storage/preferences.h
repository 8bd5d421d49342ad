#pragma once

#include <string>
#include <string_view>

namespace engine {

class Json;

// Numbers and texts that outlast the run: one flat JSON object in "preferences.json" in the data folder.
// A key that is missing, or that holds another type, reads as the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();
  static const Json& all();

  // Writes the file if anything has changed; the app also does on quitting and on going to the background.
  // A failure is logged, and the next save tries again.
  static void Save();
};

}  // namespace engine
