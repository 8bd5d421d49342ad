#pragma once

namespace Zuv::Audio {

// The three sound groups of the default settings; a value is its group's index.
enum class StreamGroup { FX, VOICE, MUSIC };

}  // namespace Zuv::Audio
