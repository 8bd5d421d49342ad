#pragma once

#include "game/shell/player_controller.h"

// What one character does in a script. Await a step to wait for it, or Start it to go on meanwhile.

// Says a line, with its mouth moving. While another line plays it says nothing and ends at once.
Steps Line(Ref<PlayerController> character, std::string clip);
// Cuts in on whoever is speaking.
Steps Interrupt(Ref<PlayerController> character, std::string clip);
// Cuts every line and says one of these; like StaticParams::Say, it says nothing if the channel was busy.
Steps AnyLine(Ref<PlayerController> character, std::vector<std::string> clips);

// Lasts while the character walks, and then turns it.
Steps Arrival(Ref<PlayerController> character, WalkDirection facing = WalkDirection::none);
// Sets off for a named point, and then the same.
Steps WalkTo(Ref<PlayerController> character, std::string point, WalkDirection facing = WalkDirection::none);

// Plays a state of its animator after a while.
Steps AnimEffect(Ref<PlayerController> character, float seconds, std::string state);
// Begins to cheer within half a second, and goes on cheering.
Steps JoyEffect(Ref<PlayerController> character);
