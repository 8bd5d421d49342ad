#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Defines the entry point of one fuzz target; `Read` gets each input. `needs_app` starts the game's engine, with every
// component registered, on the stepped host first, over the real content and a scratch folder.
#define BRULO_FUZZ_TARGET(Read, needs_app)                                            \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                                \
    if (needs_app) fuzzed::StartApp();                                                \
    return 0;                                                                         \
  }                                                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    Read(std::string_view(reinterpret_cast<const char*>(data), size));                \
    return 0;                                                                         \
  }

namespace fuzzed {
// The scratch folder that is also content.
const std::string& StartApp();
// Ends the app and starts a new one, which has forgotten every file it read.
void RestartApp();
}  // namespace fuzzed
