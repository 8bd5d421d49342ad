#pragma once

#include <string_view>

#include "engine/scene/catalog.h"

namespace engine {

// One run of a game. There is one at a time, and all static state ends with it.
class App {
 public:
  App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Catalog& catalog() { return Catalog::current(); }

  // Runs the entry points around the load of the first scene. False when that scene cannot be loaded.
  bool Start(std::string_view first_scene);
  void RunFrame(float seconds);
};

}  // namespace engine
