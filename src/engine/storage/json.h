#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/parse_error.h"

namespace engine {

// A JSON value. Reading never fails: whatever is missing, or of another type, gives null or the fallback.
//
//   const Json answer = Json::Parse(text);
//   for (const Json& app : answer["results"].items()) names.push_back(app["name"].AsString());
//   Json::Object().Set("id", 7).Set("title", title).ToText()
class Json {
 public:
  enum class Type { Null, Bool, Integer, Number, String, Array, Object };

  Json() = default;
  Json(bool value) : type_(Type::Bool), integer_(value) {}
  Json(int value) : type_(Type::Integer), integer_(value) {}
  Json(std::int64_t value) : type_(Type::Integer), integer_(value) {}
  Json(double value) : type_(Type::Number), number_(value) {}
  Json(float value);
  Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json Array();
  static Json Object();

  // Throws ParseError.
  static Json Parse(std::string_view text);
  // On one line, or with an indent of that many spaces. Members keep their order.
  std::string ToText(std::optional<int> indent = {}) const;

  Type type() const { return type_; }
  bool is_null() const { return type_ == Type::Null; }

  bool AsBool(bool fallback = false) const;
  std::int64_t AsInteger(std::int64_t fallback = 0) const;
  double AsNumber(double fallback = 0) const;  // an integer too
  std::string AsString(std::string_view fallback = {}) const;

  // An array's elements, or an object's values in the order of keys().
  std::span<const Json> items() const { return items_; }
  std::span<const std::string> keys() const { return keys_; }
  bool Has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;

  // These make an array or an object of whatever is not one yet.
  Json& Add(Json element);
  Json& Set(std::string_view key, Json value);
  void Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  size_t IndexOf(std::string_view key) const;

  Type type_ = Type::Null;
  std::int64_t integer_ = 0;
  double number_ = 0;
  std::string string_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
  // An object's keys and their places, so that a large one is read, changed and written in linear time.
  std::map<std::string, size_t, std::less<>> places_;
};

}  // namespace engine
