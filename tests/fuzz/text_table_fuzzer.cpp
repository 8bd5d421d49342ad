/*
 * Feeds fuzz input to the text table reader without starting an app.
 */
#include "fuzz/fuzz_target.h"
#include "fuzz/readers.h"

BRULO_FUZZ_TARGET(fuzzed::ReadTextTable, false)
