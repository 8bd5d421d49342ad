#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 text in small letters, in any alphabet. Bytes that are not UTF-8 stay as they are.
std::string LowerCase(std::string_view text);
// The first `count` characters of UTF-8 text, so that no letter is cut in half.
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace engine
