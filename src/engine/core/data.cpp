/*
 * Turns YAML text into trees of nodes and keeps them by path. Load looks among the kept files,
 * then takes in finished read-ahead, and only then reads the file itself. Threads that read ahead
 * fill maps of their own, which TakeReadAhead merges on the caller's thread, so the shared map
 * needs no lock against them. The typed getters check what they are given and report faults
 * through Fail, with file and line.
 */
#include "engine/core/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <future>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/slot.h"

namespace engine {

// One value of the tree. The kind tells which of text, items and entries is in use; the others
// stay empty. Nodes of one parse share the file's name, and a node made by Text has neither file
// nor line.
struct Data::Node {
  enum class Kind { Null, Text, List, Map };

  Kind kind = Kind::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<Data> items;
  std::vector<Entry> entries;
};

// Serves a single file: the count runs on through the whole conversion, over all levels.
class Data::Parser {
 public:
  explicit Parser(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

  Data Convert(const YAML::Node& source, int depth) {
    const auto node = std::make_shared<Node>();
    node->file = file_;
    node->line = source.Mark().line + 1;
    Data data;
    // Attached before the node is filled, so that Fail can already name the line and the check for
    // repeated keys sees the entries added so far.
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
        // text() also refuses a key that is a list, a map or null.
        if (data[key.text()]) key.Fail(fmt::format("\"{}\" is given twice", key.text()));
        node->entries.push_back({key, Convert(entry.second, depth + 1)});
      }
    }
    return data;
  }

 private:
  static constexpr int kMostDepth = 100;
  // Counts nodes as unfolded: a list of 10 items that is used through 5 aliases adds its nodes
  // again each time.
  static constexpr int kMostNodes = 200'000;

  std::shared_ptr<const std::string> file_;
  int count_ = 0;
};

namespace {

using Files = std::unordered_map<std::string, Data>;

// Filled by Load and TakeReadAhead. The reading threads get a copy of its keys and never touch it.
Slot<Files> loaded;
// Files being read ahead, each call on a thread of its own.
Slot<std::vector<std::future<Files>>> reading_ahead;

// The templates that a file names, at any depth.
void FindTemplates(const Data& data, std::vector<std::string>& found) {
  if (data.is_list()) {
    for (const Data& item : data.items()) FindTemplates(item, found);
  } else if (data.is_map()) {
    for (const auto& [key, value] : data.entries()) {
      if (key.text() == "template" && value.is_text()) found.push_back(value.path(".yaml"));
      FindTemplates(value, found);
    }
  }
}

// Reads the file and what it names that is not known yet. Runs on a thread of its own: it touches only the content.
Files ReadWithTemplates(const std::string& path, std::unordered_set<std::string> known) {
  Files read;
  std::vector<std::string> waiting{path};
  while (!waiting.empty()) {
    const std::string file = std::move(waiting.back());
    waiting.pop_back();
    // The insert fails for a file that is loaded or was already met, so templates that name each
    // other in a circle still come to an end.
    if (!known.insert(file).second) continue;
    try {
      const std::optional<std::string> text = Content::Read(file);
      if (!text) continue;
      const Data data = Data::Parse(*text, file);
      // Comes before the file is stored: if a template it names is missing, path() throws and the
      // file is left out of the result.
      FindTemplates(data, waiting);
      read.emplace(file, data);
    } catch (const std::exception&) {
      // Load reads it again, and says what is wrong.
    }
  }
  return read;
}

// Takes in what has been read ahead and is done, or with `wait` all of it. What was meanwhile read here stays.
void TakeReadAhead(bool wait = false) {
  std::erase_if(*reading_ahead, [wait](std::future<Files>& reading) {
    // Waiting zero seconds only asks whether the thread is done. If not, the future stays in the
    // list for a later call.
    if (!wait && reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    loaded->merge(reading.get());
    return true;
  });
}

// from_chars takes no leading '+', so it is cut off first. The number must use up the whole text:
// "+12" gives 12, while "12px", an empty text and a value out of the type's range are refused.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc{} && end == text.end();
}

}  // namespace

Data Data::Load(const std::string& path) {
  if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
  // What is still being read ahead is not waited for: reading it here again costs less than a frame held up.
  if (!reading_ahead->empty()) {
    TakeReadAhead();
    if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
  }
  const auto text = Content::Read(path);
  if (!text) throw ContentError(path, 0, "there is no such file");
  // Parse runs before anything is stored, so a file that fails is not remembered and the next Load
  // tries it again.
  return loaded->emplace(path, Parse(*text, path)).first->second;
}

void Data::ReadAhead(const std::string& path) {
  TakeReadAhead();
  if (loaded->contains(path)) return;
  std::unordered_set<std::string> known;
  for (const auto& [file, data] : *loaded) known.insert(file);
  // The future has to be kept: dropping one from std::async would wait for its thread right here.
  // Two such threads may read the same template, and the merge then keeps the first to be taken
  // in.
  reading_ahead->push_back(std::async(std::launch::async, ReadWithTemplates, path, std::move(known)));
}

void Data::FinishReadingAhead() { TakeReadAhead(true); }

Data Data::Parse(const std::string& text, const std::string& file) {
  try {
    return Parser(file).Convert(YAML::Load(text), 0);
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0. An error without a place has line -1, which becomes 0 and so
    // leaves the line out of the message.
    throw ContentError(file, error.mark.line + 1, error.msg);
  }
}

Data Data::Text(std::string text) {
  Data data;
  data.node_ = std::make_shared<Node>(Node{.kind = Node::Kind::Text, .text = std::move(text)});
  return data;
}

// Builds a map in code. It borrows file and line from `place`, so that a later fault points to
// where the values came from.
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
  // Only these two spellings pass; "yes" and "True" fail.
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
  // from_chars reads "inf" and "nan" as floats, so they have to be refused separately.
  if (!ParseNumber(text(), value) || !std::isfinite(value)) Fail(fmt::format("expected a number, not \"{}\"", text()));
  return value;
}

std::string Data::path(std::string_view extension) const {
  // With the extension ".yaml", both "zuna" and "zuna.yaml" lead to the same file.
  const std::string name = text().ends_with(extension) ? text() : text() + std::string(extension);
  const auto found = Content::Resolve(file(), name);
  if (!found) Fail(fmt::format("there is no file \"{}\"", name));
  return *found;
}

std::span<const Data> Data::items() const {
  // Null counts as an empty list, so a key with nothing after it needs no special care from the
  // caller.
  if (is_null()) return {};
  if (!is_list()) Fail("expected a list");
  return node_->items;
}

std::span<const Data::Entry> Data::entries() const {
  // Null counts as an empty map too, which lets lookups be chained through a key that is absent.
  if (is_null()) return {};
  if (!is_map()) Fail("expected keys with values");
  return node_->entries;
}

Data Data::operator[](std::string_view key) const {
  for (const Entry& entry : entries()) {
    if (entry.key.text() == key) return entry.value;
  }
  // This value has no node, and so no file or line. Report its absence on the map, as Require
  // does.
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
      // Fails on the key, not on the map, so the message gives the line of the unknown key.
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
