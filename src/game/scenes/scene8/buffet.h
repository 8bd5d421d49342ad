#pragma once

#include "engine/ui/ui_image.h"
#include "game/prelude.h"
#include "game/scenes/scene8/buffet_tray.h"
#include "game/scenes/scene8/roadside_table.h"
#include "game/scenes/scene8/table_view.h"

// Where the buffet's game stands.
enum class Scene8_GameState {
  none,         // before the game and after the task
  inGame,       // the family walks; a tapped dish goes on the tray; the boy may grab
  onPodnos,     // the table view is open and the family stands
  restartGame,  // the restart button was pressed
};

// The buffet: the family walks along an endless row of tables, the father pushing a cart, while the child puts the six
// dishes of the menu on the tray within a minute. It sits on the camera, which follows the boy.
class Scene8 : public StoryScene {
 public:
  static void Describe(Schema<Scene8>& schema);

  static Ref<Scene8> instance() { return *instance_; }

  float scrollSpeed = 2.5f;
  // One of each kind; the last is never on the menu.
  std::vector<Ref<SceneObject>> list_FoodSource;
  // The kinds in shuffled order, made on the first frame.
  std::vector<Ref<Scene8_Food>> list_RandomFoodSource;
  Ref<SceneObject> goEelementsSource;
  // Seconds left.
  float timeGame = 60;
  Ref<SceneObject> timer, restartGamePanel;
  Scene8_GameState currentGameState = Scene8_GameState::none;
  Ref<Animator> Telega;

  Ref<Scene8_Podnos> podnos;
  Ref<Scene8_FoodTable> foodTable;
  // Oldest first.
  std::vector<Ref<SceneObject>> list_Tables;
  std::vector<Ref<Scene8_Food>> list_AllFoodOnScene;
  // Where the furthest table stands.
  float lastXpos = 0;
  float distanceX = 18.7f;
  int iteratorCounter = 1;
  bool isChoiceDone = false;
  // Easy: the boy grabs wanted kinds; hard: others.
  bool isGetterGetWanted = true;
  bool game = false;
  float timeLeft = 0, maxTime = 0;
  Ref<UiImage> timerImage;
  static constexpr int countLoadScene = 1;
  // Continue was pressed: no time limit from then on.
  bool playGame = false;
  // A tap keeps the boy from grabbing for a while.
  bool BlockTach = false;
  bool isGameEnded = false;

  void MenuCloseEvent(SceneObject& book);
  void FoodOnSceneAdd(const Ref<Scene8_Food>& food);
  void PlayGameButton();
  void RestartGameButton();
  void ChoiceDone(bool easy);
  virtual void ReloadHelper();
  // Whether the time-out panel holds the game.
  bool frozen() const { return frozen_; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  // Adds its handlers to the events, or takes them away.
  void Listen(bool on);
  static inline Slot<Ref<Scene8>> instance_;

  Steps Process();
  void RandomizeFood();
  Ref<Scene8_Food> IteratorNum();
  std::array<Ref<SceneObject>, 6> NextKinds();
  void InstantiateTable();
  Steps UpdateTableChecker();
  void InitLayers();
  void DressFamily();
  Steps Getter(Ref<PlayerController> boy);
  Ref<Scene8_Food> GrabTarget(const PlayerController& boy) const;
  Steps Helper();
  Steps IeDifficultySelect();
  Steps IeDifficultyPhrase();
  void All_Walk();
  void All_Stop();
  void TurnFoodHelper(const Scene8_Food& food, bool enable);
  void Freeze(bool freeze);
  void OnTap();

  void Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood(Scene8_Food& food);
  void Scene8_Podnos_OnPodnosFoodPlaced_WrongFood();
  void Scene8_Podnos_OnFoodRemoved(Scene8_Food& food);
  void PodnosFull();
  void Scene8_Podnos_OnPodnosTaskCompleted();
  void Scene8_Podnos_OnPodnosTaskRestart();
  void Scene8_DifficultySelect(bool easy);
  void OnPaused(bool paused);

  StepsHandle ieDifficultyPhrase, ieHelper, praise_;
  bool frozen_ = false;
};
