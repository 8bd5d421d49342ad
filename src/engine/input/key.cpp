/*
 * Finds a key by its name, trying the named keys first, then F1 to F12, and last a single letter
 * or digit.
 */
#include "engine/input/key.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/core/names.h"

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kNames[] = {
      {"Backspace", Key::Backspace}, {"Tab", Key::Tab},      {"Return", Key::Return}, {"Escape", Key::Escape},
      {"Space", Key::Space},         {"Up", Key::Up},        {"Down", Key::Down},     {"Right", Key::Right},
      {"Left", Key::Left},           {"Enter", Key::Return},
  };
  for (const auto& [known, key] : kNames) {
    if (EqualIgnoringCase(name, known)) return key;
  }
  for (int i = 0; i < 12; ++i) {
    // The F keys have consecutive codes: "F5" matches at i = 4, which gives 282 + 4 = 286.
    if (EqualIgnoringCase(name, "F" + std::to_string(i + 1))) return static_cast<Key>(static_cast<int>(Key::F1) + i);
  }
  // This also turns away an empty name before its first character is read.
  if (name.size() != 1) return std::nullopt;
  const auto character = static_cast<unsigned char>(name[0]);
  // "Q" becomes 'q', whose code 113 is Key::Q.
  return std::isalnum(character) ? std::optional(static_cast<Key>(std::tolower(character))) : std::nullopt;
}

}  // namespace engine
