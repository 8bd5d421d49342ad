#pragma once

#include "support/game_test.h"
#include "support/listening.h"

// The whole game in an empty scene, with the real mixer, and with the test tones among its clips under their names.
class SoundGameTest : public Listening<GameTest> {
 protected:
  SoundGameTest() {
    for (const Tone& tone : {kLowTone, kHighTone, kLongTone}) AddClip(tone.name, tone);
    // The game's own music plays along, and must not be mistaken for another tone.
    for (const char* music : {"music1", "music2", "music3", "music4"}) AddClip(music, kLongTone);
    AddScene("Quiet", "objects: []");
    AddScene("Next", "objects: []");
  }

  void AddClip(const std::string& name, const Tone& tone) { WriteTone("Sounds/NonLanguage/" + name, tone); }
  void Start(std::string_view scene = "Quiet") {
    StartGame(scene);
    RunFrames(2);
  }
  float Level(const Tone& tone, float pitch = 1) { return tone.LevelIn(Listen(), pitch); }
  // How long it takes for the condition to come true.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::real_now();
    EXPECT_TRUE(RunUntil(condition));
    return Time::real_now() - start;
  }
};
