/*
 * Turns C++ type information into readable class names, and compares ASCII text without regard to
 * case.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {

std::string FullClassName(const std::type_info& type) {
  // The demangler allocates with malloc, so the result must go to free.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::string ClassName(const std::type_info& type) {
  const std::string name = FullClassName(type);
  // Searches back from the first '<', so colons in template arguments do not count: "a::B<c::D>"
  // gives "B<c::D>".
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace engine
