/*
 * Adds the car trip's component types to the given catalog. The types are template arguments of
 * Add, so a new component needs its header included here and its name in one of the lists.
 */
#include "game/minigames/cartrip/components.h"

#include "game/minigames/cartrip/dashboard.h"
#include "game/minigames/cartrip/family_in_car.h"
#include "game/minigames/cartrip/road_parts.h"
#include "game/minigames/cartrip/scoring.h"
#include "game/minigames/cartrip/title_screen.h"

void RegisterCarTrip(Catalog& catalog) {
  catalog.Add<C_Enums, C_Lang, C_Sound, C_SoundController, C_MelodyController>();
  catalog.Add<c_MainScr, c_global, c_allive>();
  catalog.Add<c_Second, c_street, c_game, c_car, c_carSignal, c_smokeForCar, RoadDepth>();
  catalog.Add<c_bonusCoins, c_coinsDell, c_stars, c_timer, resulOfTheGame, resultFinal, c_paenl, c_particle>();
  catalog.Add<c_First, C_firstMove, c_carFirstPage, Scene1_CarGameController>();
}
