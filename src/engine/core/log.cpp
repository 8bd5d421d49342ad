/*
 * Counts log lines by level, prints those at or above a threshold to standard error, and passes
 * the main thread's lines on to listeners. Format and Exception build the text and hand it to
 * Write, where counting and printing share one lock.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct LogState {
  std::array<int, 4> counts{};
  LogLevel printed_from = LogLevel::Info;
};

constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};

const std::thread::id main_thread = std::this_thread::get_id();
std::mutex state_lock;
Slot<LogState> state;
// Touched on the main thread only, since Write checks the thread first, so it needs no lock.
bool telling_listeners = false;

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == main_thread; }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Exception(const std::exception& error, std::string_view where) {
  Write(LogLevel::Exception, where.empty() ? error.what() : fmt::format("{}: {}", where, error.what()));
}

void Log::Write(LogLevel level, std::string_view text) {
  {
    // Released before the listeners run, as one that logs comes back here and would deadlock on a
    // held mutex.
    const std::lock_guard lock(state_lock);
    const auto index = static_cast<size_t>(level);
    ++state->counts[index];
    if (level >= state->printed_from) {
      std::fprintf(stderr, "%s%.*s\n", kPrefixes[index], static_cast<int>(text.size()), text.data());
    }
  }
  // What a listener itself logs is printed only, or it would never end.
  if (!IsMainThread() || std::exchange(telling_listeners, true)) return;
  Guarded("A log listener", [&] { OnLine(level, text); });
  telling_listeners = false;
}

int Log::count(LogLevel level) {
  const std::lock_guard lock(state_lock);
  return state->counts[static_cast<size_t>(level)];
}

void Log::set_printed_from(LogLevel level) {
  const std::lock_guard lock(state_lock);
  state->printed_from = level;
}

}  // namespace engine
