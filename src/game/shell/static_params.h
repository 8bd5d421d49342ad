#pragma once

// What every scene's script needs.
class StaticParams {
 public:
  // The sound switches: whether the FX and the MUSIC group are heard. Setting them saves nothing.
  static bool isSound();
  static void set_isSound(bool on);
  static bool isMusic();
  static void set_isMusic(bool on);
};
