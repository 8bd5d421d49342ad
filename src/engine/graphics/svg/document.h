#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine::svg {

// An XML element, or (without a tag) the text between two. Its texts are as they stand in the file.
struct Node {
  struct Attribute {
    std::string_view name, value;
  };

  // Empty when it is not there.
  std::string_view operator[](std::string_view name) const;
  // From the style attribute, or else the attribute of that name.
  std::string_view Style(std::string_view name) const;
  // The id that its href names.
  std::string_view link() const;

  std::string_view tag, text;
  std::vector<Attribute> attributes;
  const Node* parent = nullptr;
  std::vector<const Node*> children;
  // Noted while it is measured: it paints nothing outside this.
  mutable std::optional<Rect> reach;
};

// A parsed SVG file.
class Document {
 public:
  // Throws a ContentError that names `file`.
  Document(std::string text, const std::string& file);
  Document(const Document&) = delete;

  const Node& root() const { return nodes_.front(); }
  const Node* Find(std::string_view id) const;
  const std::vector<const Node*>& style_sheets() const { return style_sheets_; }
  // What percentages refer to.
  Vec2 page_size() const { return page_size_; }

 private:
  class Reader;

  std::string text_;
  std::deque<Node> nodes_;
  std::unordered_map<std::string_view, const Node*> ids_;
  std::vector<const Node*> style_sheets_;
  Vec2 page_size_;
};

// The id in the first "url(#id)" of a text; `rest` is left behind it. Empty when there is none.
std::string_view TakeUrl(std::string_view& rest);

}  // namespace engine::svg
