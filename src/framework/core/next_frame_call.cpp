#include "framework/core/next_frame_call.h"

#include <atomic>
#include <mutex>

#include "engine/storage/preferences.h"
#include "framework/core/utils.h"

namespace Zuv {
namespace {

std::recursive_mutex queue_lock;
Slot<std::vector<Action>> queue;
std::atomic<bool> pending;  // Spares an idle frame the lock.

}  // namespace

void NextFrameCall::Add(Action action) { Queue(std::move(action), false); }

void NextFrameCall::AddOneTimeCall(Action action) { Queue(std::move(action), true); }

void NextFrameCall::SavePrefs() { AddOneTimeCall(&Preferences::Save); }

bool NextFrameCall::Contains(const Action& action) {
  const std::lock_guard lock(queue_lock);
  return std::ranges::find(*queue, action) != queue->end();
}

void NextFrameCall::Queue(Action action, bool once) {
  if (!action) return Log::Error("NextFrameCall Add empty Action");
  {
    const std::lock_guard lock(queue_lock);
    if (once && Contains(action)) return;
    queue->push_back(std::move(action));
    pending = true;
  }
  if (IsMainThread()) Utils::Try("NextFrameCall", [] { CheckAgent(); });
}

void NextFrameCall::OnFrame() {
  if (!pending) return;
  {
    const std::lock_guard lock(queue_lock);
    buffer_.swap(*queue);
    pending = false;
  }
  for (const Action& action : buffer_) Utils::Try("NextFramecall", action);
  buffer_.clear();
}

}  // namespace Zuv
