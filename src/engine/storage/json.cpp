#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Tree = nlohmann::ordered_json;

Json FromTree(const Tree& tree) {
  if (tree.is_boolean()) return tree.get<bool>();
  if (tree.is_string()) return tree.get<std::string>();
  if (tree.is_number_unsigned() && tree.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    return tree.get<double>();
  }
  if (tree.is_number_integer()) return tree.get<std::int64_t>();
  if (tree.is_number()) return tree.get<double>();
  if (tree.is_null()) return {};

  Json json = tree.is_array() ? Json::Array() : Json::Object();
  for (auto member = tree.begin(); member != tree.end(); ++member) {
    tree.is_array() ? json.Add(FromTree(*member)) : json.Set(member.key(), FromTree(*member));
  }
  return json;
}

Tree ToTree(const Json& json) {
  Tree tree;
  switch (json.type()) {
    case Json::Type::Null:
      break;
    case Json::Type::Bool:
      return json.AsBool();
    case Json::Type::Integer:
      return json.AsInteger();
    case Json::Type::Number:
      return json.AsNumber();
    case Json::Type::String:
      return json.AsString();
    case Json::Type::Array:
      tree = Tree::array();
      for (const Json& element : json.items()) tree.push_back(ToTree(element));
      break;
    case Json::Type::Object:
      tree = Tree::object();
      for (size_t i = 0; i < json.keys().size(); ++i) tree[json.keys()[i]] = ToTree(json.items()[i]);
      break;
  }
  return tree;
}

}  // namespace

// By way of its shortest text, so that 0.3f is written as 0.3.
Json::Json(float value) : type_(Type::Number) {
  const std::string text = fmt::format("{}", value);
  std::from_chars(text.data(), text.data() + text.size(), number_);
}

Json Json::Array() {
  Json json;
  json.type_ = Type::Array;
  return json;
}

Json Json::Object() {
  Json json;
  json.type_ = Type::Object;
  return json;
}

Json Json::Parse(std::string_view text) {
  const auto refuse_depth = [](int depth, Tree::parse_event_t, Tree&) {
    if (depth > kDeepestNesting) throw ParseError("The JSON is nested too deeply");
    return true;
  };
  try {
    return FromTree(Tree::parse(text, refuse_depth));
  } catch (const Tree::exception& error) {
    const std::string_view message = error.what();  // "[the library's own code] what is wrong"
    throw ParseError(fmt::format("JSON {}", message.substr(message.find(' ') + 1)));
  }
}

std::string Json::ToText(std::optional<int> indent) const {
  return ToTree(*this).dump(indent.value_or(-1), ' ', false, Tree::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const { return type_ == Type::Bool ? integer_ != 0 : fallback; }
std::int64_t Json::AsInteger(std::int64_t fallback) const { return type_ == Type::Integer ? integer_ : fallback; }

double Json::AsNumber(double fallback) const {
  if (type_ == Type::Integer) return static_cast<double>(integer_);
  return type_ == Type::Number ? number_ : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  return type_ == Type::String ? string_ : std::string(fallback);
}

size_t Json::IndexOf(std::string_view key) const { return std::find(keys_.begin(), keys_.end(), key) - keys_.begin(); }

bool Json::Has(std::string_view key) const { return IndexOf(key) < keys_.size(); }

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const size_t index = IndexOf(key);
  return index < keys_.size() ? items_[index] : kNull;
}

Json& Json::Add(Json element) {
  if (type_ != Type::Array) *this = Array();
  items_.push_back(std::move(element));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  if (type_ != Type::Object) *this = Object();
  const size_t index = IndexOf(key);
  if (index == keys_.size()) {
    keys_.emplace_back(key);
    items_.emplace_back();
  }
  items_[index] = std::move(value);
  return *this;
}

void Json::Remove(std::string_view key) {
  const size_t index = IndexOf(key);
  if (index == keys_.size()) return;
  keys_.erase(keys_.begin() + index);
  items_.erase(items_.begin() + index);
}

bool Json::operator==(const Json& other) const = default;

}  // namespace engine
