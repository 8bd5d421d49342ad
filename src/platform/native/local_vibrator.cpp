/*
 * Records each vibration's time and length, and rewrites the whole text file from the list in
 * memory at each call.
 */
#include "platform/native/local_vibrator.h"

#include "engine/device/device.h"
#include "engine/prelude.h"
#include "engine/storage/files.h"

namespace {
constexpr size_t kMostLines = 100;
}

NativeValue LocalVibrator::CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) {
  if (method != "Vibrate" || !Takes<int64_t>(arguments)) FailNoMethod(method);
  // Making room first keeps the list at 100 lines at most: the 101st call pushes out the first.
  if (lines_.size() == kMostLines) lines_.pop_front();
  lines_.push_back(fmt::format("at {:.2f} s: {} ms\n", Time::real_now(), std::get<int64_t>(arguments[0])));
  std::string text;
  for (const std::string& line : lines_) text += line;
  try {
    Files::Write(Device::data_folder() + "/vibrations.txt", text);
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
  return {};
}
