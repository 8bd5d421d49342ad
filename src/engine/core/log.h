#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The log. Lines go to standard error and to the listeners. Any thread may write.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  // `where` says what was running; it may be empty.
  static void Exception(const std::exception& error, std::string_view where = {});
  static void Write(LogLevel level, std::string_view text);

  // How many lines of that level this app has written.
  static int count(LogLevel level);
  // Lines below this level are not printed; listeners still get them.
  static void set_printed_from(LogLevel level);

  // Raised for lines written on the main thread.
  static inline StaticEvent<LogLevel, std::string_view> OnLine;

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

bool IsMainThread();

// Runs `work`; logs what it throws and returns false.
template <class Work>
bool Guarded(std::string_view where, Work work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, where);
    return false;
  }
}

}  // namespace engine
