#pragma once

namespace Zuv {

// A value's name is the scene's name and, for a level, its key in the preferences.
enum class Scenes {
  None = 0,
  ButtonMenu = 1,
  MainMenu = 2,
  RateMeScene = 3,
  HomeADSBox = 5,
  Scene1,
  Scene1_End,
  Scene2,
  Scene2_End,
  Scene3,
  Scene3Lift,
  Scene4,
  Scene4_End,
  Scene5,
  Scene6,
  Scene7,
  Scene8,
  Scene9,
  Scene10,
  Scene11,
  Scene11ValleyBall,
  Scene12,
  NewAdsDemo,
  NotifyTest,
  PopularTestLight,
  Scene1_game_car,
};

}  // namespace Zuv
