#include "fuzz/fuzz_target.h"
#include "fuzz/readers.h"

namespace {

// A page that names a newer version shows a panel, which only frames would take away: so each input has an app of
// its own.
void Read(std::string_view bytes) {
  fuzzed::RestartApp();
  fuzzed::ReadStorePage(bytes);
}

}  // namespace

BRULO_FUZZ_TARGET(Read, true)
