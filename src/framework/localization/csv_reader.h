#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zuv::Localization {

// Reads comma-separated values under a header line. A comma between double quotes does not separate.
class CSVReader {
 public:
  using Cell = std::variant<int, float, std::string>;
  // By the column's name.
  using Row = std::map<std::string, Cell, std::less<>>;

  // Lines whose first field is empty are left out.
  static std::vector<Row> Read(std::string_view data);

  // Without any of those characters at either end.
  static std::string_view Trim(std::string_view text, std::string_view characters);
};

}  // namespace Zuv::Localization
