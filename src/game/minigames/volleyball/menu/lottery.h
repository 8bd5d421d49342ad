#pragma once

#include "engine/prelude.h"

// Two components kept for scene data that carries them. They do nothing.
namespace G0Lottery {

class Help final : public Component {
 public:
  // No sequence: an empty one, done before it starts.
  Steps _PlayHelp() { return {}; }
};

class Interface final : public Component {};

}  // namespace G0Lottery
