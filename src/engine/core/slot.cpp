#include "engine/core/slot.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LiveSlot {
  void* slot;
  void (*reset)(void*);
};

std::mutex live_lock;
constinit std::vector<LiveSlot> live;

}  // namespace

void detail::RememberSlot(void* slot, void (*reset)(void*)) {
  const std::lock_guard lock(live_lock);
  live.push_back({slot, reset});
}

void ResetSlots() {
  // A destructor may touch another slot and so bring it back; that one is ended in its turn.
  while (!live.empty()) {
    const LiveSlot last = live.back();
    live.pop_back();
    last.reset(last.slot);
  }
}

}  // namespace engine
