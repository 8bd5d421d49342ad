#pragma once

namespace engine {

// Turns the signals that would end the program into a request, so that it can save first.
class StopSignals {
 public:
  // Also makes a closed pipe or a file size limit an error of the write, and not the program's end.
  static void Catch();
  static bool received();
};

}  // namespace engine
