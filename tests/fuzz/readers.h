#pragma once

#include <functional>
#include <string_view>

// What each fuzzed reader must do with any bytes at all: read them or refuse them with its own error, never crash,
// hang or read out of bounds. Shared by the fuzz targets and by the test that replays what they found. Those that need
// the engine expect a running app.
namespace fuzzed {

// The preferences file: whatever parses prints as text that parses to the same value.
void ReadPreferences(std::string_view bytes);
// A scene file, which `place` puts in the content as "fuzzed.yaml"; that must already be in the scene list.
using PlaceFile = std::function<void(std::string_view path, std::string_view bytes)>;
void ReadScene(std::string_view bytes, const PlaceFile& place);
// A comma-separated text table.
void ReadTextTable(std::string_view bytes);
// The store's page about the app, where the newest version is looked for.
void ReadStorePage(std::string_view bytes);

}  // namespace fuzzed
