#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/svg/excerpt.h"

namespace engine {

// One tile of a sprite on its way to pixels. Whichever thread comes first does the work.
class RasterJob {
 public:
  explicit RasterJob(svg::Excerpt excerpt) : excerpt_(std::move(excerpt)) {}

  bool done() const { return done_; }
  // Returns when it is done.
  void Finish();

  // The results: the part of the tile that shows something, with a clear rim, and where in the tile it lies.
  Image image;
  Rect part;
  bool opaque = false;
  std::string failure;

 private:
  std::optional<svg::Excerpt> excerpt_;
  std::once_flag once_;
  std::atomic<bool> done_ = false;
};

// Finishes jobs on a few threads of its own, so that what one frame waits for is rasterised side by side.
// A job that nobody holds any more is dropped.
class RasterQueue {
 public:
  void Add(std::weak_ptr<RasterJob> job, bool urgent);

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::weak_ptr<RasterJob>> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace engine
