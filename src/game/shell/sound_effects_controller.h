#pragma once

#include "game/shell/sound_track.h"

// The voice channel: the characters' lines, one at a time. With sounds off a line still runs, silently.
// The calls that play answer the clip's id, whether or not it started, and 0 when there is no such clip.
//
// Play_By_Name marks the channel busy, and only the end of a track clears the mark. A stopped track ends at its next
// update, so the channel is still busy right after StopAll. The scripts' timing relies on this.
class SoundEffectsController {
 public:
  // Plays nothing.
  static Ref<SoundClip> SelectSingle(std::string_view name);

  // Only when the channel is not busy.
  static int Play_By_Name(std::string_view name);
  static int Play_By_Name_Delayed(std::string_view name, bool /*strict*/ = false) { return Play_By_Name(name); }
  static int Play_By_Name_Random(const std::vector<std::string>& names, bool strict = false);
  // Cuts in, whatever the busy mark says, and leaves the mark as it is.
  static int StopAnd_Play_By_Name_Once(std::string_view name, bool strict = false);
  // StopAll, then Play_By_Name_Random.
  static int StopAnd_Play_By_Name_Random(const std::vector<std::string>& names, bool strict = false);
  static void StopAll();

  // Despite its name, true while that clip is the channel's current line.
  static bool IsThisClipEnded(int clip_id);
  static bool isPlayingAny();
  static Ref<SoundTrack> soundTrackNOW();
};
