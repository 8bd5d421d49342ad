/*
 * Runs the game in a window: it reads the options, catches stop signals, builds the host and the
 * game, fills the catalog, starts the first scene and hands control to the host.
 */
#include <iostream>

#include "app/game_catalog.h"
#include "app/options.h"
#include "engine/app.h"
#include "engine/device/stop_signals.h"
#include "engine/device/window_host.h"

int main(int count, char** arguments) try {
  const auto read = app::ReadOptions(app::Program::Game, count, arguments, std::cout, std::cerr);
  if (const int* exit_code = std::get_if<int>(&read)) return *exit_code;
  const auto& options = std::get<app::Options>(read);

  engine::StopSignals::Catch();
  engine::WindowHost host(options.host);
  // Declared after the host that it is built on, so it is destroyed first.
  engine::App game(host);
  app::RegisterAllLayers(game.catalog());
  if (!game.Start(options.first_scene)) return EXIT_FAILURE;
  host.Run(game);
} catch (const std::exception& error) {
  std::cerr << "brulo: " << error.what() << '\n';
  return EXIT_FAILURE;
}
