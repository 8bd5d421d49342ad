#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content.h"

namespace engine {

// A piece of a YAML file that knows where it stands: a text, a list, a map, or nothing. Cheap to copy.
// Asking for what it is not throws a ContentError with its file and line.
class Data {
 public:
  struct Entry;

  Data() = default;
  // A file of the content, read once.
  static Data Load(const std::string& path);
  // Starts reading a file, and the templates that it names, on a thread of its own, so that Load later finds them
  // read. Whatever fails there is left for Load to read again and report.
  static void ReadAhead(const std::string& path);
  // Waits for what is being read ahead, and takes it in.
  static void FinishReadingAhead();
  static Data Parse(const std::string& text, const std::string& file);
  static Data Text(std::string text);
  // A map made in code, standing where `place` stands.
  static Data Map(std::vector<Entry> entries, const Data& place);

  // False for a missing key. A key without a value is present, and reads as an empty map or list.
  explicit operator bool() const { return node_ != nullptr; }
  bool is_null() const;
  bool is_text() const;
  bool is_list() const;
  bool is_map() const;

  const std::string& text() const;
  bool boolean() const;
  int integer() const;
  // For the few fields that may hold more than an int: times in milliseconds, sizes in bytes.
  std::int64_t long_integer() const;
  float number() const;
  // The file that this text names (see Content::Resolve); `extension` is added where it is lacking.
  std::string path(std::string_view extension = {}) const;

  std::span<const Data> items() const;
  // In the file's order.
  std::span<const Entry> entries() const;
  Data operator[](std::string_view key) const;
  Data Require(std::string_view key) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const std::string& file() const;
  int line() const;
  [[noreturn]] void Fail(std::string_view what) const;

  // True when both are the same piece of the same file.
  bool operator==(const Data&) const = default;

 private:
  struct Node;
  class Parser;

  std::shared_ptr<const Node> node_;
};

struct Data::Entry {
  Data key, value;
};

}  // namespace engine
