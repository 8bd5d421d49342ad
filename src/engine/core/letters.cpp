#include "engine/core/letters.h"

#include <utf8proc.h>

namespace engine {

std::string LowerCase(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &letter);
    if (size > 0) {
      utf8proc_uint8_t bytes[4];
      lower.append(bytes, bytes + utf8proc_encode_char(utf8proc_tolower(letter), bytes));
    } else {
      lower += text.front();
    }
    text.remove_prefix(size > 0 ? size : 1);
  }
  return lower;
}

}  // namespace engine
