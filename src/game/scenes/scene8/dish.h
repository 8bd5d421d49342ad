#pragma once

#include "game/prelude.h"

// Where a dish is.
enum class FoodState {
  none,        // on its table, or back there: the only state in which a tap puts it on the tray
  onPodnos,    // on the tray
  onTablica,   // on the opened table view, where a tap takes it off the tray
  onHeader,    // a copy shown in the menu book and then in the strip at the top
  onFullBusy,  // bouncing off the tray back to its table
};

// One dish of the buffet. Its kind is its object's name, which every copy shares with its template.
class Scene8_Food final : public Component {
 public:
  static void Describe(Schema<Scene8_Food>& schema);

  FoodState currentState = FoodState::none;
  // Its parent on its first frame: a table's slot. Empty once that table is gone.
  Ref<SceneObject> defaultPosition;
  int defaultOrderInLayer = 0;
  std::string defaulsSortingLayer;
  // The move that carries it; a new one stops the old.
  StepsHandle curMover;
  // The glow of the child "Helper".
  Ref<Animator> animHelper;
  bool isThisWantedFood = false;
  // Whether the glow may show; switched by the scene.
  bool isHelperEnabled = false;
  // Always false, so the glow runs in both controls.
  bool controlIsHard = false;

  void SetEnableDisableHelper(bool enable) { isHelperEnabled = enable; }
  // A move of this dish, which ends with it.
  void Move(Steps steps);
  void StopMove();
  void EnableCollider(bool enable);

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  Steps HintLoop();
};
