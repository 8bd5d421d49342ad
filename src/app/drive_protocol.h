/*
 * Declares the object that answers command lines, one at a time, for a stepped host and a game; it
 * holds both by reference, so both must outlive it.
 */
#pragma once

#include <string_view>

#include "engine/storage/json.h"

namespace engine {
class App;
class SteppedHost;
}  // namespace engine

namespace app {

// The commands of brulo-drive; see docs/testing.md.
class DriveProtocol {
 public:
  DriveProtocol(engine::SteppedHost& host, engine::App& game) : host_(host), game_(game) {}

  engine::Json Answer(std::string_view line);

 private:
  class Words;

  void Run(Words words, engine::Json& answer);
  void Wait(float seconds);
  void Touch(std::string_view command, Words& words);
  void PressKey(std::string_view name);

  engine::SteppedHost& host_;
  engine::App& game_;
};

}  // namespace app
