/*
 * Turns comma-separated text into rows keyed by the names in the header line. Read cuts the text
 * into lines, Fields splits each line at its unquoted commas, and CellOf turns a field into a
 * whole number, a float or a string. Lines are cut before quotes are looked at, so a quoted field
 * cannot hold a line break.
 */
#include "framework/localization/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zuv::Localization {
namespace {

// Takes the first line off the text, with its break, which is CR LF, LF CR, LF or CR.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : std::min<size_t>(text.size(), 1));
  return line;
}

// A comma separates when an even number of quotes lies ahead of it. In `a,"b,c"` the first comma
// has two ahead and splits; the second has one and stays in its field.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  auto quotes_ahead = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotes_ahead;
    if (line[i] != ',' || quotes_ahead % 2 != 0) continue;
    fields.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

template <class Number>
bool ReadsAs(const std::string& text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text, so "12px" stays a string. The last test turns away
  // "inf" and "nan", which from_chars accepts for a float.
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
}

CSVReader::Cell CellOf(std::string_view field) {
  std::string text(CSVReader::Trim(field, "\""));
  std::erase(text, '\\');
  // The whole number is tried first, or "3" would become a float. "3.5" fails here because ".5" is
  // left over, and a number too large for an int fails too; both then read as floats.
  if (int whole = 0; ReadsAs(text, whole)) return whole;
  if (float number = 0; ReadsAs(text, number)) return number;
  return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  const std::vector<std::string_view> header = Fields(TakeLine(data));
  std::vector<Row> rows;
  while (!data.empty()) {
    const std::vector<std::string_view> fields = Fields(TakeLine(data));
    // Fields gives at least one field even for a blank line, so front() always has something to
    // look at.
    if (fields.front().empty()) continue;
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < std::min(header.size(), fields.size()); ++i) row[std::string(header[i])] = CellOf(fields[i]);
  }
  return rows;
}

std::string_view CSVReader::Trim(std::string_view text, std::string_view characters) {
  // When nothing but those characters is there, the min removes the whole text, and below npos + 1
  // wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

}  // namespace Zuv::Localization
