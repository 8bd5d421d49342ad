/*
 * Catch() installs a handler that does no more than set an atomic flag, and the program polls it
 * through received(); nothing clears it again.
 */
#include "engine/device/stop_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

std::atomic<bool> stop_received = false;

}  // namespace

void StopSignals::Catch() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stop_received = true; });
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool StopSignals::received() { return stop_received; }

}  // namespace engine
