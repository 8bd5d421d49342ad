/*
 * Keeps the preferences in memory as one JSON object and writes them to disk on Save. The static
 * functions share a single PreferenceFile, which loads the file when constructed. Setters and
 * deletions change only the memory and mark it as changed, so nothing reaches the disk before a
 * Save.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

// Far more than a child's progress could ever take.
constexpr size_t kLargestFile = 16 << 20;

// While changed_ is set, the memory is ahead of the disk. While damaged_ is set, the path may
// still hold an unreadable file that must be moved away before anything is written there.
class PreferenceFile {
 public:
  PreferenceFile() {
    Files::DeleteStaleDrafts(path_);
    if (!Files::Exists(path_)) return;
    try {
      Json stored = Json::Parse(Files::Read(path_, kLargestFile));
      if (stored.type() != Json::Type::Object) throw ParseError("it holds no JSON object");
      values_ = std::move(stored);
    } catch (const std::runtime_error& error) {
      Log::Warning("{} is damaged, so the game starts fresh: {}", path_, error.what());
      damaged_ = true;
      // Nothing has changed yet, so this only moves the file away. If that fails, damaged_ stays
      // set and the next Save tries again before it writes.
      Save();
    }
  }

  const Json& values() const { return values_; }

  // Every change must come through here, or Save would skip it.
  Json& Change() {
    changed_ = true;
    return values_;
  }

  void Save() {
    try {
      if (damaged_) SetAside();
      if (changed_) Files::Write(path_, values_.ToText(2) + "\n");
      // Reached only if the write did not throw, so a failed one stays due.
      changed_ = false;
    } catch (const FileError& error) {
      Log::Error("The preferences are not saved. {}", error.what());
    }
  }

 private:
  // Someone may still rescue a child's progress from it, so neither it nor an earlier one is ever overwritten.
  void SetAside() {
    std::string aside = path_ + ".damaged";
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on until a name is free.
    for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path_, number);
    if (Files::Exists(path_)) Files::Rename(path_, aside);
    damaged_ = false;
    Log::Warning("The damaged preferences are kept as {}", aside);
  }

  std::string path_ = Device::data_folder() + "/preferences.json";
  Json values_ = Json::Object();
  bool changed_ = false;
  bool damaged_ = false;
};

Slot<PreferenceFile> file;

void Set(std::string_view key, Json value) {
  // Setting an equal value leaves the file unmarked. Types count too: the number 1.0 replaces a
  // stored integer 1.
  if (file->values()[key] != value) file->Change().Set(key, std::move(value));
}

}  // namespace

const Json& Preferences::all() { return file->values(); }
bool Preferences::Has(std::string_view key) { return all().Has(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const std::int64_t value = all()[key].AsInteger(fallback);
  // A stored 3000000000 is a valid integer but does not fit an int, so it reads as the fallback.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const auto value = static_cast<float>(all()[key].AsNumber(fallback));
  return std::isfinite(value) ? value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return all()[key].AsString(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::Delete(std::string_view key) {
  if (Has(key)) file->Change().Remove(key);
}

void Preferences::DeleteAll() { file->Change() = Json::Object(); }
void Preferences::Save() { file->Save(); }

}  // namespace engine
