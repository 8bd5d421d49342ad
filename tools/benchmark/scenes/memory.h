#pragma once

namespace bench {

constexpr double kMegabyte = 1e6;

// The most memory that this process has held in RAM since it started, or since the peak was last forgotten.
double PeakMegabytes();
// From now on, the peak counts only what comes after. Does nothing where the system cannot.
void ForgetPeak();

}  // namespace bench
