#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/core/next_frame_call.h"
#include "framework/ui/key_listener.h"
#include "framework/ui/pause_manager.h"
#include "support/game_test.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRULO_SANITIZED_ALLOCATOR 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace {

// Counts the allocations made while asked to.
std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;

}  // namespace

#ifdef BRULO_SANITIZED_ALLOCATOR
// The sanitizer owns the allocator, and tells of each allocation.
namespace {
void Allocated(const volatile void*, std::size_t) {
  if (counting) ++allocations;
}
void Freed(const volatile void*) {}
const int hooks = __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed);
}  // namespace
#else
namespace {
void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace {

using namespace Zuv;

class IdleFrameTest : public GameTest {
 protected:
  IdleFrameTest() { AddScene("Quiet", "objects: []"); }

  long AllocationsIn(int frames) {
    allocations = 0;
    counting = true;
    RunFrames(frames);
    counting = false;
    return allocations;
  }
};

TEST_F(IdleFrameTest, AnIdleFrameOfTheFrameworkAllocatesNothing) {
  StartGame("Quiet");
  // The services that an idle game has running: the queue, the key watch, the pause and its listeners.
  KeyListener::OnKeyPressed += [](Key) {};
  NextFrameCall::Add([] {});
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
  // Past the start-up, which brings up the ads a few seconds in.
  RunSeconds(6);
  EXPECT_EQ(AllocationsIn(120), 0);

  // A queued action costs its own closure, and the queue nothing more once it has been used.
  NextFrameCall::Add([] {});
  RunFrames(1);
  EXPECT_EQ(AllocationsIn(60), 0);
}

}  // namespace
