#include "memory.h"

#include <fstream>
#include <string>

namespace bench {

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_not_of(" \t", 6))) * 1024 / kMegabyte;
  }
  return 0;
}

void ForgetPeak() {
  // "5" resets the peak to what is held now.
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
