/*
 * Loads tone files and measures one frequency's strength in a mix by correlating the samples with
 * a rotating phasor.
 */
#include "support/tones.h"

#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/audio/openal_device.h"

namespace {
constexpr double kAmplitude = 0.25;
}

std::string Tone::bytes() const {
  std::ifstream file(std::string("tests/support/tones/") + name + ".opus", std::ios::binary);
  if (!file) throw std::runtime_error("Tests must run in the project's root");
  return {std::istreambuf_iterator<char>(file), {}};
}

float Tone::LevelIn(const std::vector<float>& output, float pitch) const {
  const size_t frames = output.size() / 2;
  const double step = 2 * std::numbers::pi * hertz * pitch / engine::LoopbackSoundDevice::kRate;
  std::complex<double> sum;
  for (size_t i = 0; i < frames; ++i) sum += std::polar(1.0, step * i) * static_cast<double>(output[2 * i]);
  // A sine of amplitude A sums to about A * frames / 2 whatever its phase, so a peak of 0.25 gives
  // 1.
  return static_cast<float>(2 * std::abs(sum) / frames / kAmplitude);
}
