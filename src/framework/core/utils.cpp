/*
 * Holds the parts of the shared helpers that need no template: logging of caught exceptions, time
 * stamps in the preferences, fade speeds and text clean-up. SetCurrentTimeToPref writes a stamp as
 * decimal text, and HaveSecondsPassed reads it back and compares it with the present. Both rely on
 * the same tick constants and mark bit, so these must change together.
 */
#include "framework/core/utils.h"

#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

namespace Zuv {
namespace {

// A stored time stamp counts ticks of 100 ns since the year 1, UTC. Its top bit marks it as made from a local time.
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr int64_t kLocalMark = INT64_MIN;
// The low 62 bits, which leaves out the mark and the bit below it.
constexpr int64_t kTickBits = INT64_MAX >> 1;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

int64_t TicksNow() { return kTicksAt1970 + Device::utc_milliseconds() * kTicksPerMillisecond; }

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : runtime_error(fmt::format("{} {} - {}", prefix, ClassName(typeid(e)), e.what())) {}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  Log::Exception(CatchedException(prefix, e));
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
  // The mark is the sign bit, so the stored number is negative; the reader masks it off.
  Preferences::SetString(prefKey, std::to_string(TicksNow() | kLocalMark));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal) {
  return HaveSecondsPassed(prefKey, days * kSecondsPerDay, defVal);
}

bool Utils::HaveSecondsPassed(std::string_view prefKey, int64_t seconds, bool defVal) {
  const std::string text = Preferences::GetString(prefKey);
  int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // The entire text must be a number: an empty one or "12x" gives `defVal`.
  if (error != std::errc{} || end != text.data() + text.size() || (stamp & kTickBits) > kLastTick) return defVal;
  // Exactly `seconds` is not yet enough, and a stamp from the future counts as not passed.
  return TicksNow() - (stamp & kTickBits) > seconds * kTicksPerSecond;
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Vec3 current, Vec3 target, float duration) {
  return CalcMultiplier(0, Distance(current, target), duration);
}

std::string Utils::UnencodeHtml(std::string text) {
  for (size_t start = text.find("&#"); start != std::string::npos; start = text.find("&#", start)) {
    const size_t end = text.find(';', start);
    if (end == std::string::npos) break;
    // "a&#39;b" becomes "ab". The search resumes at the same place, so references in a row are
    // caught too.
    text.erase(start, end - start + 1);
  }
  return text;
}

}  // namespace Zuv
