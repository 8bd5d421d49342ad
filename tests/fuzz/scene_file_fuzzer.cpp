#include <fstream>
#include <string>

#include "fuzz/fuzz_target.h"
#include "fuzz/readers.h"

namespace {
void Read(std::string_view bytes) {
  fuzzed::ReadScene(bytes, [](std::string_view path, std::string_view text) {
    std::ofstream(fuzzed::StartApp() + "/" + std::string(path), std::ios::binary | std::ios::trunc) << text;
  });
}
}  // namespace

BRULO_FUZZ_TARGET(Read, true)
