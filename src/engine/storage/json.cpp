/*
 * Holds JSON values in memory and converts them from and to text with nlohmann's library. Parse
 * feeds the library's parser events to a Builder, which assembles the Json directly, while ToText
 * copies the value into the library's ordered tree and has that write it. An object lives in three
 * members that must change together: keys_ and items_ run in parallel in the order of insertion,
 * and places_ maps each key to its index in both.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Tree = nlohmann::ordered_json;

// Builds the values as the parser meets them: an ordered tree of the library's own would find each key by a search
// of all the keys before it.
class Builder final : public nlohmann::json_sax<Tree> {
 public:
  // Moves the result out, so it is called once, after the parse has ended.
  Json Take() { return std::move(root_); }

  bool null() override { return Place({}); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(std::int64_t value) override { return Place(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Integers are kept as signed 64-bit, so 9223372036854775808, one past the largest, becomes a
    // Number and loses exactness. AsInteger then gives its fallback.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Place(static_cast<double>(value));
    }
    return Place(static_cast<std::int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Place(value); }
  bool string(std::string& value) override { return Place(std::move(value)); }
  bool binary(binary_t&) override { return Place({}); }

  bool start_object(std::size_t) override { return Open(Json::Object()); }
  // The key waits here until its value arrives and Place or Open takes it up.
  bool key(std::string& key) override {
    key_ = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // If there is no space, find gives npos, and adding 1 wraps to 0, which keeps the whole
    // message.
    const std::string_view message = error.what();  // "[the library's own code] what is wrong"
    throw ParseError(fmt::format("JSON {}", message.substr(message.find(' ') + 1)));
  }

 private:
  struct Container {
    Json value;
    std::string key;  // its key in the object that holds it
  };

  // A value becomes the root if no container is open, else an element or member of the innermost
  // one. A repeated key keeps its first place and takes its last value.
  bool Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().value.type() == Json::Type::Array) {
      open_.back().value.Add(std::move(value));
    } else {
      open_.back().value.Set(key_, std::move(value));
    }
    return true;
  }
  bool Open(Json container) {
    // Tested before the push, so 65 containers may be open at once and the 66th throws.
    if (std::ssize(open_) > kDeepestNesting) throw ParseError("The JSON is nested too deeply");
    // The container's own key is put away with it, because the keys inside will overwrite key_.
    open_.push_back({std::move(container), std::move(key_)});
    return true;
  }
  // In {"a":{"b":1}}, closing the inner object brings back "a" as the key, so that Place sets the
  // finished object under it in the outer one.
  bool Close() {
    Container done = std::move(open_.back());
    open_.pop_back();
    key_ = std::move(done.key);
    return Place(std::move(done.value));
  }

  std::vector<Container> open_;
  std::string key_;
  Json root_;
};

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
      // The keys are known to differ, so each is put at the end without the tree's search for it.
      for (size_t i = 0; i < json.keys().size(); ++i) {
        static_cast<Tree::object_t::Container&>(tree.get_ref<Tree::object_t&>())
            .emplace_back(json.keys()[i], ToTree(json.items()[i]));
      }
      break;
  }
  return tree;
}

}  // namespace

// By way of its shortest text, so that 0.3f is written as 0.3.
Json::Json(float value) : type_(Type::Number) {
  // A plain widening to double would give 0.30000001192092896.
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
  Builder builder;
  // The returned bool needs no check: each callback of the Builder returns true or throws.
  Tree::sax_parse(text, &builder);
  return builder.Take();
}

std::string Json::ToText(std::optional<int> indent) const {
  // An indent of -1 means one line. Invalid UTF-8 is written as the replacement character, where
  // the library's default would throw.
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

// Gives keys_.size() for a key that is not there. In an array both places_ and keys_ are empty, so
// every key counts as missing although items_ may be full.
size_t Json::IndexOf(std::string_view key) const {
  const auto place = places_.find(key);
  return place == places_.end() ? keys_.size() : place->second;
}

bool Json::Has(std::string_view key) const { return IndexOf(key) < keys_.size(); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null, so a chain such as json["a"]["b"] works even when "a" is missing. A reference
  // to a real member holds only until the value is next changed.
  static const Json kNull;
  const size_t index = IndexOf(key);
  return index < keys_.size() ? items_[index] : kNull;
}

Json& Json::Add(Json element) {
  // Whatever the value held before is dropped, not wrapped into the array.
  if (type_ != Type::Array) *this = Array();
  items_.push_back(std::move(element));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  if (type_ != Type::Object) *this = Object();
  const size_t index = IndexOf(key);
  // A new key is added to all three members at the same index, and a known one keeps its place and
  // gets the new value.
  if (index == keys_.size()) {
    places_.emplace(key, index);
    keys_.emplace_back(key);
    items_.emplace_back();
  }
  items_[index] = std::move(value);
  return *this;
}

void Json::Remove(std::string_view key) {
  const size_t index = IndexOf(key);
  if (index == keys_.size()) return;
  // Looked up before keys_ changes, since the key passed in may be a view into it.
  places_.erase(places_.find(key));
  keys_.erase(keys_.begin() + index);
  items_.erase(items_.begin() + index);
  // The comparison counts as 0 or 1: with the places a 0, b 1 and c 2, removing b moves c to 1 and
  // leaves a.
  for (auto& [_, place] : places_) place -= place > index;
}

// Compares member by member, so the order of keys counts, and the integer 1 differs from the
// number 1.0.
bool Json::operator==(const Json& other) const = default;

}  // namespace engine
