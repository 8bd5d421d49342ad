/*
 * Parses XML text with pugixml and copies the elements into a tree of XmlElement values that own
 * their strings, so the library's document can go when Parse returns. Child and Attribute then
 * search that tree in document order and give the first match.
 */
#include "engine/storage/xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>

namespace engine {
namespace {

XmlElement FromNode(pugi::xml_node node, int depth) {
  // The root has depth 0, so 65 levels pass and the 66th throws.
  if (depth > kDeepestNesting) throw ParseError("The XML is nested too deeply");
  // Takes only the first piece of text directly inside the element: <a>x<b/>y</a> gives "x".
  XmlElement element{node.name(), node.text().get()};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(FromNode(child, depth + 1));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw ParseError(fmt::format("XML parse error at byte {}: {}", result.offset, result.description()));
  return FromNode(document.document_element(), 0);
}

const XmlElement* XmlElement::Child(std::string_view child_name) const {
  for (const XmlElement& child : children) {
    // The pointer leads into children, so it holds only while that vector stays unchanged.
    if (child.name == child_name) return &child;
  }
  return nullptr;
}

std::string XmlElement::Attribute(std::string_view attribute_name) const {
  for (const auto& [known, value] : attributes) {
    if (known == attribute_name) return value;
  }
  return {};
}

}  // namespace engine
