#pragma once

#include <string_view>

#include "engine/scene/catalog.h"

namespace engine {

class Host;

// One run of a game. There is one at a time, and all static state ends with it.
class App {
 public:
  explicit App(Host& host);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Catalog& catalog() { return Catalog::current(); }

  // Runs the entry points around the load of the first scene. False when that scene cannot be loaded.
  bool Start(std::string_view first_scene);
  void RunFrame(float seconds);

  // No frames run in the background. Going there lets go of every touch and saves the preferences.
  bool in_background() const { return in_background_; }
  void set_in_background(bool in_background);
  void set_focused(bool focused);

 private:
  Host& host_;
  bool in_background_ = false;
  bool focused_ = true;
};

}  // namespace engine
