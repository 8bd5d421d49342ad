#include "engine/core/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/core/slot.h"

namespace engine {

struct Data::Node {
  enum class Kind { Null, Text, List, Map };

  Kind kind = Kind::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<Data> items;
  std::vector<Entry> entries;
};

class Data::Parser {
 public:
  explicit Parser(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

  Data Convert(const YAML::Node& source, int depth) {
    const auto node = std::make_shared<Node>();
    node->file = file_;
    node->line = source.Mark().line + 1;
    Data data;
    data.node_ = node;
    // Aliases let a short text unfold without end.
    if (depth > kMostDepth || ++count_ > kMostNodes) data.Fail("the file is too deep or too large");

    if (source.IsScalar()) {
      node->kind = Node::Kind::Text;
      node->text = source.Scalar();
    } else if (source.IsSequence()) {
      node->kind = Node::Kind::List;
      for (const auto& item : source) node->items.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      node->kind = Node::Kind::Map;
      for (const auto& entry : source) {
        const Data key = Convert(entry.first, depth + 1);
        if (data[key.text()]) key.Fail(fmt::format("\"{}\" is given twice", key.text()));
        node->entries.push_back({key, Convert(entry.second, depth + 1)});
      }
    }
    return data;
  }

 private:
  static constexpr int kMostDepth = 100;
  static constexpr int kMostNodes = 200'000;

  std::shared_ptr<const std::string> file_;
  int count_ = 0;
};

namespace {

Slot<std::unordered_map<std::string, Data>> loaded;

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc{} && end == text.end();
}

}  // namespace

Data Data::Load(const std::string& path) {
  if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
  const auto text = Content::Read(path);
  if (!text) throw ContentError(path, 0, "there is no such file");
  return loaded->emplace(path, Parse(*text, path)).first->second;
}

Data Data::Parse(const std::string& text, const std::string& file) {
  try {
    return Parser(file).Convert(YAML::Load(text), 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(file, error.mark.line + 1, error.msg);
  }
}

Data Data::Text(std::string text) {
  Data data;
  data.node_ = std::make_shared<Node>(Node{.kind = Node::Kind::Text, .text = std::move(text)});
  return data;
}

Data Data::Map(std::vector<Entry> entries, const Data& place) {
  Data data;
  data.node_ = std::make_shared<Node>(Node{.kind = Node::Kind::Map,
                                           .file = place ? place.node_->file : nullptr,
                                           .line = place.line(),
                                           .entries = std::move(entries)});
  return data;
}

bool Data::is_null() const { return !node_ || node_->kind == Node::Kind::Null; }
bool Data::is_text() const { return node_ && node_->kind == Node::Kind::Text; }
bool Data::is_list() const { return node_ && node_->kind == Node::Kind::List; }
bool Data::is_map() const { return node_ && node_->kind == Node::Kind::Map; }

const std::string& Data::text() const {
  if (!is_text()) Fail("expected a single value");
  return node_->text;
}

bool Data::boolean() const {
  if (text() != "true" && text() != "false") Fail(fmt::format("expected true or false, not \"{}\"", text()));
  return text() == "true";
}

int Data::integer() const {
  int value = 0;
  if (!ParseNumber(text(), value)) Fail(fmt::format("expected a whole number, not \"{}\"", text()));
  return value;
}

std::int64_t Data::long_integer() const {
  std::int64_t value = 0;
  if (!ParseNumber(text(), value)) Fail(fmt::format("expected a whole number, not \"{}\"", text()));
  return value;
}

float Data::number() const {
  float value = 0;
  if (!ParseNumber(text(), value) || !std::isfinite(value)) Fail(fmt::format("expected a number, not \"{}\"", text()));
  return value;
}

std::string Data::path(std::string_view extension) const {
  const std::string name = text().ends_with(extension) ? text() : text() + std::string(extension);
  const auto found = Content::Resolve(file(), name);
  if (!found) Fail(fmt::format("there is no file \"{}\"", name));
  return *found;
}

std::span<const Data> Data::items() const {
  if (is_null()) return {};
  if (!is_list()) Fail("expected a list");
  return node_->items;
}

std::span<const Data::Entry> Data::entries() const {
  if (is_null()) return {};
  if (!is_map()) Fail("expected keys with values");
  return node_->entries;
}

Data Data::operator[](std::string_view key) const {
  for (const Entry& entry : entries()) {
    if (entry.key.text() == key) return entry.value;
  }
  return {};
}

Data Data::Require(std::string_view key) const {
  Data value = (*this)[key];
  if (!value) Fail(fmt::format("\"{}\" is missing", key));
  return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : entries()) {
    if (std::ranges::find(keys, entry.key.text()) == keys.end()) {
      entry.key.Fail(fmt::format("unknown key \"{}\" (known: {})", entry.key.text(), fmt::join(keys, ", ")));
    }
  }
}

const std::string& Data::file() const {
  static const std::string nowhere = "(no file)";
  return node_ && node_->file ? *node_->file : nowhere;
}

int Data::line() const { return node_ ? node_->line : 0; }

void Data::Fail(std::string_view what) const { throw ContentError(file(), line(), what); }

}  // namespace engine
