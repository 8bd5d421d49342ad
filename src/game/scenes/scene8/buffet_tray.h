#pragma once

#include "game/scenes/scene8/dish.h"

// One of the six places on the tray.
struct PodnosFoodPlace {
  // What a dish here takes as its sorting order: the back row under the front one.
  int orderInLayer = 0;
  Ref<SceneObject> positionOnPodnos;
  Ref<Scene8_Food> currentFood;
  bool isBusy = false;
};

// One place of the table view, beside the tray place of the same number.
struct FoodTablePlace {
  Ref<SceneObject> position;
};

// The tray that the family fills at the buffet: six places, the six wanted dishes shown in the menu book and then in
// the strip at the top, each with its tick.
class Scene8_Podnos final : public Component {
 public:
  // One wanted dish.
  struct WantedFoodParams {
    Ref<SceneObject> currentWantedFood_Source;
    // Its copy in the menu book and then in the strip.
    Ref<Scene8_Food> currentWantedFood_OnSceneObj;
    bool isCollected = false;
    Ref<SceneObject> goOK, transPosTOP, transPosMenu;
  };

  static Ref<Scene8_Podnos> instance() { return *instance_; }

  std::vector<PodnosFoodPlace> list_PodnosFoodPlace;
  Ref<SceneObject> trashPoint;
  std::vector<WantedFoodParams> list_WantedFood;
  Ref<Animator> anim_Food_Menu;
  bool isRemoveFood = false;

  static inline StaticEvent<> OnPodnosFull, OnPodnosTaskCompleted, OnPodnosFoodPlaced_WrongFood;
  static inline StaticEvent<Scene8_Food&> OnPodnosFoodPlaced_CorrectFood, OnFoodRemoved;

  // A tap on a table dish, or the boy's grab.
  void PlaceFood(const Ref<Scene8_Food>& food);
  // A tap on the table view. A dish that lies on no place stays as it is.
  void RemoveFood(const Ref<Scene8_Food>& food);
  void OpenTable(const std::vector<FoodTablePlace>& places);
  void ReturnFromTable();
  // The menu book has opened.
  void ShowWantedFoodInMenu();
  bool CheckAmIWantThisFood(const Scene8_Food& food) const;
  bool CheckAmIAlreadyHaveSameFood(const Scene8_Food& food) const;
  // Whether the dish lies on one of the places.
  bool Holds(const Scene8_Food& food) const;

  // Sets, rather than adds to, the order of every sprite in and below the object.
  static void SetOrderInLayer(const Ref<SceneObject>& object, int order);
  // Glides the dish onto the target, and there gives it the layer.
  static Steps IEPlaceFood(Ref<Scene8_Food> food, Ref<SceneObject> target, std::string layer);

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  static inline Slot<Ref<Scene8_Podnos>> instance_;

  void GenerateWantedFood();
  // Whether the dish stays on the tray.
  bool CheckAmIWantThisFoodAndSetStatus(Scene8_Food& food);
  void CheckIsTaskCompleted();
  void RemoveGottenFood(const Scene8_Food& food);
  void RemoveFoodFromThePodnos(const Ref<Scene8_Food>& food);
  void Bounce(const Ref<Scene8_Food>& food);
  static Steps OnFull(Ref<Scene8_Food> food, Ref<SceneObject> target, Ref<SceneObject> trash);
  Steps IEShowWantedFoodInMenu();
  Steps IEShotWantedFoodTop();
};
