#include <fstream>
#include <string>

#include "fuzz/fuzz_target.h"
#include "fuzz/readers.h"

namespace {
// The app keeps what it has read by the file's name, so each input has an app of its own.
void Read(std::string_view bytes) {
  fuzzed::RestartApp();
  fuzzed::ReadScene(bytes, [](std::string_view path, std::string_view text) {
    std::ofstream(fuzzed::StartApp() + "/" + std::string(path), std::ios::binary | std::ios::trunc) << text;
  });
}
}  // namespace

BRULO_FUZZ_TARGET(Read, true)
