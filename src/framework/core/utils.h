#pragma once

#include <charconv>
#include <set>

#include "engine/device/device.h"
#include "engine/prelude.h"

namespace Zuv {

// A failure caught at a service's boundary: the service's tag, the failure's class and its message.
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);
};

using SceneNames = std::set<std::string, std::less<>>;

// Small things that the whole framework shares.
class Utils {
 public:
  static void LogException(const std::exception& e, std::string_view prefix);

  // Runs `work`; logs what it throws under `prefix` and returns false.
  template <class Work>
  static bool Try(std::string_view prefix, Work&& work) {
    try {
      work();
      return true;
    } catch (const std::exception& e) {
      LogException(e, prefix);
      return false;
    }
  }

  // By name in any case, or by number.
  template <class E>
  static E ToEnum(std::string_view value, E defaultValue) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error == std::errc{} && end == value.end()) return static_cast<E>(number);
    return ParseEnum<E>(value).value_or(defaultValue);
  }

  template <class T>
  static std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
  }

  template <class List>
  static std::string ConvertToString(const List& list) {
    std::string text = fmt::format("Length = {}\n", std::size(list));
    int index = 0;
    for (const auto& element : list) text += fmt::format("{}:\t{}\n", index++, element);
    return text;
  }

  template <class List>
  static void ShuffleThis(List& list) {
    if (std::size(list) < 2) return;
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i) std::swap(list[i], list[Random::Int(0, i + 1)]);
  }

  template <class E>
  static void Add(SceneNames& set, E value) {
    set.emplace(EnumName(value));
  }

  static Platform GetTargetPlatform() { return Device::platform(); }
  static bool isEditor() { return Device::is_editor(); }

  static void SetCurrentTimeToPref(std::string_view prefKey);
  // `defVal` when the key holds no time stamp.
  static bool HasTimePassed(std::string_view prefKey, int days, bool defVal);
  static bool HaveSecondsPassed(std::string_view prefKey, int64_t seconds, bool defVal);

  // The speed that covers the distance in that time; 0 for no time.
  static float CalcMultiplier(float current, float target, float duration);
  static float CalcMultiplier(Vec3 current, Vec3 target, float duration);

  // Removes every numeric character reference.
  static std::string UnencodeHtml(std::string text);
};

}  // namespace Zuv
