/*
 * Walks UTF-8 text one code point at a time with utf8proc, to lower its case or to cut it at a
 * character boundary. Both loops step over an invalid byte singly, so they end on any input.
 */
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
      // The small letter may take more or fewer bytes than the original, so it is encoded anew.
      lower.append(bytes, bytes + utf8proc_encode_char(utf8proc_tolower(letter), bytes));
    } else {
      lower += text.front();
    }
    text.remove_prefix(size > 0 ? size : 1);
  }
  return lower;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (; end < text.size() && count > 0; --count) {
    utf8proc_int32_t letter = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + end),
                                       static_cast<utf8proc_ssize_t>(text.size() - end), &letter);
    end += size > 0 ? size : 1;  // A byte that is not UTF-8 counts as one.
  }
  return text.substr(0, end);
}

}  // namespace engine
