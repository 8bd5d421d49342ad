#pragma once

#include "app/inspection.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

// The whole game, played as brulo-drive would play it. Before StartGame a test may add scenes and components of its
// own, write files over the content, and set the preferences of an earlier run.
//
// Whatever takes a name throws when nothing has it.
class GameTest : public EngineTest {
 protected:
  GameTest();

  // Registers every layer, loads the scene and runs the entry points. No frame has run yet.
  void StartGame(std::string_view first_scene = "InitScene");
  // Quits and starts again with the same data folder.
  void RestartGame(std::string_view first_scene = "InitScene");

  // The active one.
  std::string scene() const { return Stage::active_scene()->name(); }
  // Every clip begun in this test, the oldest first.
  const std::vector<std::string>& heard();
  int TimesHeard(std::string_view clip);
  [[nodiscard]] bool RunUntilScene(std::string_view name, float most_seconds = 60);
  // Until it begins once more.
  [[nodiscard]] bool RunUntilHeard(std::string_view clip, float most_seconds = 60);

  // A collider or control of that name can be touched now.
  bool IsTarget(std::string_view name) const;
  // The middle of that target, or else where the object stands on the screen.
  Vec2 Where(std::string_view name) const;
  std::string TextOf(std::string_view name) const;

  using EngineTest::Drag;
  using EngineTest::Tap;
  void Tap(std::string_view name) { Tap(Where(name)); }
  void Drag(std::string_view from, std::string_view to, float seconds = 0.4f) { Drag(Where(from), Where(to), seconds); }

  // Draws "<name>.png" into the folder that BRULO_SHOTS names, and does nothing when that is not set.
  void Shot(std::string_view name);
  // One line of brulo-drive's protocol.
  Json Drive(std::string_view line);

 private:
  std::vector<std::string> heard_;
};

// What the preferences file itself holds now, as a crash or a kill would leave it.
Json SavedPreferences();
