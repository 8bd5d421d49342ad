#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

// A class's name with its namespaces, and without.
std::string FullClassName(const std::type_info& type);
std::string ClassName(const std::type_info& type);

// Latin letters only.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

namespace detail {

inline constexpr int kEnumValues = 64;

// The compiler spells the signature "... [value = Type::Name]", or "... [value = (Type)7]" for a value without a name.
template <auto value>
consteval std::string_view ValueName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  const size_t before = text.find_last_of(":) ");
  return text[before] == ')' ? std::string_view{} : text.substr(before + 1);
}

template <class E, int... values>
consteval auto ValueNames(std::integer_sequence<int, values...>) {
  return std::array{ValueName<static_cast<E>(values)>()...};
}

}  // namespace detail

// The names of an `enum class` with values from 0 to 63, by value; empty where a value has none.
template <class E>
inline constexpr auto kEnumNames = detail::ValueNames<E>(std::make_integer_sequence<int, detail::kEnumValues>{});

template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view{};
}

// The value of that name; an exact match goes before one that differs in case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  std::optional<E> found;
  for (int value = 0; value < detail::kEnumValues && !name.empty(); ++value) {
    if (kEnumNames<E>[value] == name) return static_cast<E>(value);
    if (!found && EqualIgnoringCase(kEnumNames<E>[value], name)) found = static_cast<E>(value);
  }
  return found;
}

}  // namespace engine
