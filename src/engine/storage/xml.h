#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/parse_error.h"

namespace engine {

// An XML element with everything inside it.
struct XmlElement {
  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  // The root element. Throws ParseError.
  static XmlElement Parse(std::string_view text);

  // The first child of that name, or null.
  const XmlElement* Child(std::string_view child_name) const;
  // Empty when there is none.
  std::string Attribute(std::string_view attribute_name) const;
};

}  // namespace engine
