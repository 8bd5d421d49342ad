#pragma once

#include "framework/scenes/scenes.h"
#include "game/shell/player_controller.h"

// The base of a story scene's controller: the family, and how scripts begin and end. It has no hooks of its own.
// A scene finds what it needs in OnCreated and starts its script in OnFirstFrame:
//
//   Steps Scene6::Process() {
//     co_await FadeIn();
//     co_await WalkTo(zunaController, "Way_Zuna", WalkDirection::left);
//     co_await Line(zunaController, "zb-35");
//     co_await Celebrate();
//     TakePhoto(Scenes::Scene6, Scenes::Scene8);
//   }
class StoryScene : public Component {
 public:
  // The girl, the boy, the mother and the father.
  Ref<PlayerController> zunaController, marvikController, mamaController, papaController;

  std::array<Ref<PlayerController>, 4> family() const {
    return {zunaController, marvikController, mamaController, papaController};
  }
  // Any of the four walks.
  bool GroupWalkCheck() const;

 protected:
  // What is added to the sorting orders of each.
  struct FamilyOrders {
    int girl = 0, boy = 0, mother = 0, father = 0;
  };

  // Throws, naming the one who is missing.
  void FindFamily(std::string_view girl = "Zuna");
  void SortFamily(FamilyOrders orders);
  void SeatFamily();

  // Lifts the cover, and lasts the 1.2 s that this takes.
  Steps FadeIn();
  // Lasts while any of the four walks.
  Wait FamilyArrival() const;

  // The four begin to cheer, not all at once.
  void Cheer();
  // Hides the banner, and lasts through 2.5 s of cheering and fireworks.
  Steps Celebrate();
  // Hides the banner and ends the level: `passed` is saved, `unlocked` opens, and the map follows in a second.
  void TakePhoto(Zuv::Scenes passed, Zuv::Scenes unlocked);

  // The car's engine purrs and its wheels turn. The purr goes on until it is stopped, in this scene or the next.
  static void StartEngine(const Ref<SceneObject>& car);
  static void StopEngine();
  // The car stands still as it is, with no puff of smoke left hanging, and its engine stops.
  static void StopCar(const Ref<SceneObject>& car);

  static void ShowBanner();
  static void HideBanner();
  // It is not saved.
  static void SetMusicVolume(float volume);
};
