/*
 * Registers the one live host in a pointer that its constructor sets and its destructor clears.
 */
#include "engine/device/host.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Host* current_host = nullptr;

}  // namespace

Host& Host::current() {
  if (!current_host) throw std::logic_error("there is no host");
  return *current_host;
}

Host::Host(HostSettings settings) : settings_(std::move(settings)) {
  // Throwing here skips ~Host(), so the host that is already registered stays current.
  if (current_host) throw std::logic_error("there is a host already");
  current_host = this;
}

Host::~Host() { current_host = nullptr; }

}  // namespace engine
