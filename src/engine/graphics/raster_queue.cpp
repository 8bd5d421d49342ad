/*
 * Turns sprite tiles into pixels on worker threads that start with the first job added; another
 * thread may call Finish on the same job, and the work is still done once.
 */
#include "engine/graphics/raster_queue.h"

#include <algorithm>

namespace engine {
namespace {

// One core is left for the game itself.
unsigned WorkerCount() {
  constexpr unsigned kMostWorkers = 8;
  // The core count may be 0 when it is unknown: 0 gives one worker, 4 give three, 16 give eight.
  return std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
}

}  // namespace

void RasterJob::Finish() {
  std::call_once(once_, [this] {
    // An exception that left call_once would let the next caller run the job again, so a failure
    // is kept as text.
    try {
      const Image whole = excerpt_->Rasterise();
      if (const Rect ink = whole.InkBounds(); !ink.empty()) {
        part = Rect::Around(ink.center(), ink.size() + 2.f)
                   .Intersection(Rect::Between({}, Vec2(whole.width, whole.height)));
        image = whole.Cropped(part);
        opaque = image.opaque();
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // done_ is set last, so that a thread that sees it can read the results.
    excerpt_.reset();
    done_ = true;
  });
}

void RasterQueue::Add(std::weak_ptr<RasterJob> job, bool urgent) {
  if (workers_.empty()) {
    for (unsigned i = 0; i < WorkerCount(); ++i) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
  }
  const std::lock_guard lock(mutex_);
  jobs_.insert(urgent ? jobs_.begin() : jobs_.end(), std::move(job));
  wake_.notify_one();
}

void RasterQueue::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const std::shared_ptr<RasterJob> job = jobs_.front().lock();
    jobs_.pop_front();
    lock.unlock();
    if (job) job->Finish();
    lock.lock();
  }
}

}  // namespace engine
