#pragma once

#include <stdexcept>

namespace engine {

// A text is not well-formed JSON or XML.
class ParseError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Text from the network may nest without end, to exhaust the stack.
inline constexpr int kDeepestNesting = 64;

}  // namespace engine
