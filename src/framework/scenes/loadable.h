#pragma once

#include "engine/prelude.h"

namespace Zuv {

// A resource that the next transition waits for. It is held in a shared_ptr.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual const std::string& identifier() const = 0;
  virtual bool isDone() const = 0;
  // From 0 to 1.
  virtual float progress() const = 0;
  // A download size to show, or empty.
  virtual std::string GetProgressBytesString() const { return {}; }
  // The steps that load it.
  virtual Steps GetEnumerator() = 0;
  // The loader has dropped it, or its steps have thrown.
  virtual void Dispose() = 0;
};

}  // namespace Zuv
