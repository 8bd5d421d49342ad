#pragma once

#include <string>
#include <vector>

// A pure tone as an Opus file. Each has its own frequency, so it can be measured in a mix.
struct Tone {
  const char* name;
  float hertz;
  float seconds;

  // The file's contents.
  std::string bytes() const;
  // How loud it is in interleaved stereo output, where 1 is as loud as in its file.
  float LevelIn(const std::vector<float>& output, float pitch = 1) const;
};

inline constexpr Tone kLowTone{"low", 400, 1};
inline constexpr Tone kHighTone{"high", 1000, 1};
// Long enough to be streamed.
inline constexpr Tone kLongTone{"long", 600, 13};
