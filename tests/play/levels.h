#pragma once

#include "play/player.h"

// The levels, in the book's order.
inline constexpr std::array<std::string_view, 10> kLevels{
    "Scene1", "Scene2", "Scene3", "Scene5", "Scene6", "Scene8", "Scene9", "Scene11", "Scene11ValleyBall", "Scene12"};

// Each plays its level from wherever it stands to the map, and is defined beside that level's tests.
void PlayArrival(Player& player);
void PlayTaxiFare(Player& player);
void PlayLobby(Player& player);
// The lift that ends the lobby's level, from wherever it stands in its scene "Scene3Lift".
void PlayLift(Player& player);
void PlayCorridor(Player& player);
void PlayDressUp(Player& player);
void PlayBuffet(Player& player);
void PlayContest(Player& player);
void PlaySandCastle(Player& player);
void PlayVolleyball(Player& player);
void PlayIceCream(Player& player);
// The car trip, from its title screen or its drive to "Scene1_End".
void PlayCarTrip(Player& player);
