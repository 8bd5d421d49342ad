#pragma once

// The background music. It runs for the whole game, and draws another tune when one has played to its end.
class SoundMusicController {
 public:
  // An entry point, after the first scene has loaded.
  static void Init();

 private:
  // Schedules its own next call.
  static void PlayMusic();
};
