/*
 * Parses an SVG text into a tree of nodes and answers lookups on it. The constructor moves the
 * text into the document, a Reader parses that buffer in place and links the nodes, and the page
 * size is then taken from the root. Names and values in the nodes are views into the buffer, so
 * they live as long as the document. Faulty XML and links to missing ids come out as a
 * ContentError with a line number.
 */
#include "engine/graphics/svg/document.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/core/content.h"
#include "engine/graphics/svg/syntax.h"

namespace engine::svg {
namespace {

// Add calls itself for children, as do the walks of the measurer and the writer, so this bounds
// their stacks too. The root has depth 0.
constexpr int kMaxDepth = 200;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string_view Node::operator[](std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return attribute.value;
  }
  return {};
}

std::string_view Node::Style(std::string_view name) const {
  for (std::string_view rest = (*this)["style"]; !rest.empty();) {
    const std::string_view rule = rest.substr(0, rest.find(';'));
    const size_t colon = rule.find(':');
    if (colon != rule.npos && Trimmed(rule.substr(0, colon)) == name) return Trimmed(rule.substr(colon + 1));
    // The last rule may have no semicolon behind it, and one more than its size would then run
    // past the end.
    rest.remove_prefix(std::min(rest.size(), rule.size() + 1));
  }
  return (*this)[name];
}

std::string_view Node::link() const {
  const std::string_view href = (*this)["href"].empty() ? (*this)["xlink:href"] : (*this)["href"];
  return href.starts_with('#') ? href.substr(1) : std::string_view{};
}

std::string_view TakeUrl(std::string_view& rest) {
  // Without "url(" the inner find gives npos, and a search from there finds nothing. With "url(#a)
  // url(#b)" the first call returns a and leaves "a) url(#b)", so the next one returns b.
  const size_t hash = rest.find('#', rest.find("url("));
  if (hash == rest.npos) return {};
  rest.remove_prefix(hash + 1);
  return rest.substr(0, rest.find_first_of(")'\" "));
}

// Fills a document from its text. The XML is parsed in place, so the nodes can point into that text.
class Document::Reader {
 public:
  // The copy is taken before parsing, which overwrites the buffer; Fail counts lines in the copy.
  Reader(Document& document, const std::string& file) : document_(document), file_(file), original_(document.text_) {}

  void Read() {
    pugi::xml_document xml;
    // Entities stay unexpanded with these flags, so an excerpt can write values out again as they
    // are.
    const pugi::xml_parse_result result =
        xml.load_buffer_inplace(document_.text_.data(), document_.text_.size(), pugi::parse_cdata, pugi::encoding_utf8);
    if (!result) Fail(result.offset, result.description());
    if (xml.document_element().name() != std::string_view("svg")) Fail(0, "this is not an SVG drawing");
    Add(xml.document_element(), nullptr, 0);
    // Checked last, since an id may stand further down than its first use.
    for (const auto& [id, offset] : references_) {
      if (!document_.Find(id)) Fail(offset, fmt::format("nothing has the id \"{}\"", id));
    }
  }

 private:
  const Node* Add(pugi::xml_node xml, const Node* parent, int depth) {
    if (depth > kMaxDepth) Fail(xml.offset_debug(), "elements are nested too deeply");
    // A deque keeps this reference and the parent pointers valid while the recursion below adds
    // more nodes; a vector would move them.
    Node& node = document_.nodes_.emplace_back(Node{.tag = xml.name(), .text = xml.value(), .parent = parent});
    for (const pugi::xml_attribute attribute : xml.attributes()) {
      if (!node[attribute.name()].empty()) {
        Fail(xml.offset_debug(), fmt::format("the attribute \"{}\" is given twice", attribute.name()));
      }
      node.attributes.push_back({attribute.name(), attribute.value()});
      std::string_view value = attribute.value();
      if (const std::string_view id = TakeUrl(value); !id.empty()) references_.emplace_back(id, xml.offset_debug());
    }
    if (!node.link().empty()) references_.emplace_back(node.link(), xml.offset_debug());
    if (const std::string_view id = node["id"]; !id.empty() && !document_.ids_.emplace(id, &node).second) {
      Fail(xml.offset_debug(), fmt::format("the id \"{}\" is used twice", id));
    }
    if (node.tag == "style") document_.style_sheets_.push_back(&node);
    for (const pugi::xml_node child : xml.children()) node.children.push_back(Add(child, &node, depth + 1));
    return &node;
  }

  [[noreturn]] void Fail(ptrdiff_t offset, std::string_view what) const {
    const auto end = original_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(original_));
    throw ContentError(file_, 1 + static_cast<int>(std::count(original_.begin(), end, '\n')), what);
  }

  Document& document_;
  const std::string& file_;
  const std::string original_;
  std::vector<std::pair<std::string_view, ptrdiff_t>> references_;
};

Document::Document(std::string text, const std::string& file) : text_(std::move(text)) {
  Reader(*this, file).Read();
  const Rect view = ParseViewBox(root()["viewBox"]);
  page_size_ =
      view.empty() ? Vec2(ParseLength(root()["width"], 0, 100), ParseLength(root()["height"], 0, 100)) : view.size();
}

const Node* Document::Find(std::string_view id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? nullptr : found->second;
}

}  // namespace engine::svg
