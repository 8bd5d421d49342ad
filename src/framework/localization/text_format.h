#pragma once

#include <cstdint>

namespace Zuv::Localization {

// How the text tables are written. The single-root and the several-root forms are read alike.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

}  // namespace Zuv::Localization
