#pragma once

#include "engine/prelude.h"

// The base of a controller that is started, run frame by frame and released.
class BaseController : public Component {
 public:
  virtual void Init() {}
  virtual void Process() {}
  virtual void Release() {}
};
