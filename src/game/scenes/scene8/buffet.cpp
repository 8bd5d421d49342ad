/*
 * Drives the buffet from the opening talk to the closing photo. Process is the spoken script: it
 * waits for a difficulty choice, opens the menu book and then polls until the tray reports its
 * task complete. Play itself begins when the book closes, and from then on game and
 * currentGameState decide what the frame hooks, the taps and the boy's grab loop may do. Taps and
 * grabs both hand a dish to the tray, which answers through static events that switch the helpers,
 * start the praise or end the game. Meanwhile a keeper loop lays tables ahead of the girl and
 * clears those behind her.
 */
#include "game/scenes/scene8/buffet.h"

#include <algorithm>

#include "engine/ui/event_system.h"
#include "framework/ui/pause_manager.h"
#include "game/scenes/clothing/clothing.h"
#include "game/scenes/scene8/difficulty_panel.h"
#include "game/toolkit/animator_events.h"

namespace {

constexpr float kWalkSpeedFactor = 1.24f;
constexpr float kWalkDistance = 10000;
// A table is laid this far ahead of the girl, and cleared this far behind her.
constexpr float kLayAhead = 10, kClearBehind = 30;
constexpr float kKeeperSeconds = 1;
constexpr float kBookSeconds = 1, kAfterMenuLine = 2, kDoneCheckSeconds = 0.5f;
constexpr float kTapBlockSeconds = 4;
constexpr float kReminderSeconds = 15;
constexpr float kFarAway = 99999;
// The boy's waits before a grab, in whole seconds: easy, and hard before any restart; each hard restart adds kHardStep.
constexpr int kEasyLow = 5, kEasyHigh = 11, kHardLow = 8, kHardHigh = 17, kHardStep = 4;
// Must equal the array size in the declaration of NextKinds, or its return statement does not
// compile.
constexpr int kKindsATable = 6;

const std::vector<std::string> kPraise{"zb-15", "zb-19", "zb-21", "zb-41", "zb-42", "zb-43"};
const std::vector<std::string> kNotWanted{"zb-17", "zb-18", "zb-38", "zb-40"};
const std::vector<std::string> kBoyGrabs{"zb-59", "zb-60"};

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void Scene8::Describe(Schema<Scene8>& schema) {
  schema.Field("scrollSpeed", &Scene8::scrollSpeed);
  schema.Field("list_FoodSource", &Scene8::list_FoodSource).Required();
  schema.Field("goEelementsSource", &Scene8::goEelementsSource).Required();
  schema.Field("timeGame", &Scene8::timeGame);
  schema.Field("timer", &Scene8::timer).Required();
  schema.Field("restartGamePanel", &Scene8::restartGamePanel).Required();
  schema.Action("PlayGameButton", &Scene8::PlayGameButton);
  schema.Action("RestartGameButton", &Scene8::RestartGameButton);
}

// The instance is set here because the tray reads the dish sources through it while drawing the
// menu, so this must run before the tray's own OnCreated. The cart's animator stays off until
// All_Walk.
void Scene8::OnCreated() {
  *instance_ = *this;
  FindFamily("Zunna");
  podnos = FindComponent<Scene8_Podnos>();
  if (!podnos) throw std::runtime_error("the buffet has no tray");
  foodTable = Require<Scene8_FoodTable>("FoodTable", Among::All);
  Telega = Require<Animator>("Telega_");
  Telega->set_enabled(false);
  timerImage = Require<UiImage>("TimerImage");
}

void Scene8::OnEnabled() { Listen(true); }

void Scene8::OnDisabled() { Listen(false); }

// One list serves both directions, so a handler added here is also taken away on disable. The
// events are static and outlive the scene, and a handler left behind would be called on a dead
// object.
void Scene8::Listen(bool on) {
  Subscribe(Scene8_Podnos::OnPodnosFoodPlaced_CorrectFood,
            {this, &Scene8::Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood}, on);
  Subscribe(Scene8_Podnos::OnPodnosFoodPlaced_WrongFood, {this, &Scene8::Scene8_Podnos_OnPodnosFoodPlaced_WrongFood},
            on);
  Subscribe(Scene8_Podnos::OnFoodRemoved, {this, &Scene8::Scene8_Podnos_OnFoodRemoved}, on);
  Subscribe(Scene8_Podnos::OnPodnosFull, {this, &Scene8::PodnosFull}, on);
  Subscribe(Scene8_Podnos::OnPodnosTaskCompleted, {this, &Scene8::Scene8_Podnos_OnPodnosTaskCompleted}, on);
  Subscribe(Scene8_DifficultyPanel::OnDifficultySelect, {this, &Scene8::Scene8_DifficultySelect}, on);
  Subscribe(OnAnimatorEvents::OnMenuClosed, {this, &Scene8::MenuCloseEvent}, on);
  Subscribe(Zuv::PauseManager::OnPause, {this, &Scene8::OnPaused}, on);
}

// However the scene ends (the home button, the back key, a restart), the game must not stay frozen.
void Scene8::OnDestroyed() { Freeze(false); }

void Scene8::OnFirstFrame() {
  Log::Info("{}", object().scene()->name());
  Start(Process());
  RandomizeFood();
  maxTime = timeGame;
  for (const Ref<Scene8_Table>& table : FindComponents<Scene8_Table>()) {
    table->InstantiateFood(NextKinds());
    list_Tables.push_back(table->object());
    lastXpos = std::max(lastXpos, table->object().xy().x);
  }
  for (const Ref<PlayerController>& member : family()) member->walkSpeed = kWalkSpeedFactor * scrollSpeed;
  papaController->animPlayer()->SetBool("Push", true);
  zunaController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  marvikController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  Start(UpdateTableChecker());
  InitLayers();
  DressFamily();
  Start(Getter(marvikController));
}

// The offsets lie 20 apart to keep the four figures' sprites from interleaving: mother 20, father
// 40, Marvik 60, Zunna 80. The book goes on the layer that the tray also gives to the dish copies
// shown in it.
void Scene8::InitLayers() {
  for (const auto& [name, offset] : {std::pair{"Brulo_papa", 40}, {"Brulo_mama", 20}, {"Zunna", 80}, {"Marvik", 60}}) {
    StaticParams::SetOrderInLayer(name, offset);
  }
  StaticParams::SetLayer(Helpers::Find("Food_Menu_book"), "up2");
}

// The family wears what was chosen for it in the room: the father all but his hands, the others everything.
void Scene8::DressFamily() {
  EntityPlayer::WearSaved(papaController, {.hands = false});
  for (const Ref<PlayerController>& member : {zunaController, mamaController, marvikController}) {
    EntityPlayer::WearSaved(member);
  }
}

// The script never starts the game itself. Activating the book leads to the tray's OnMenuOpened
// handler, and MenuCloseEvent later sets game. The reminder loop is started here and from then on
// restarted by taps.
Steps Scene8::Process() {
  co_await Seconds(1.2f);
  co_await Line(zunaController, "zb-55");
  co_await IeDifficultySelect();
  SFX::Play("открывает книги, дает деньги", 1);
  Helpers::Find("Food_Menu_book")->set_active(true);
  co_await Seconds(kBookSeconds);
  co_await Line(zunaController, "zb-56");
  co_await Seconds(kAfterMenuLine);
  ReloadHelper();
  while (!isGameEnded) co_await Seconds(kDoneCheckSeconds);
  // The praise for the last dish is heard out first.
  co_await praise_;
  co_await Line(zunaController, "zb-62");
  co_await Line(zunaController, "zb-63");
  co_await Line(zunaController, "zb-64");
  HideBanner();
  for (const Ref<PlayerController>& member : {papaController, zunaController, mamaController, marvikController}) {
    Start(JoyEffect(member));
  }
  StaticParams::PushEffectFireworks();
  co_await Seconds(2.5f);
  TakePhoto(Scenes::Scene8, Scenes::Scene9);
}

// Shuffles by giving each index a random key and sorting on the key alone. Keys 90, 10, 50 for
// kinds 0, 1, 2 give the order 1, 2, 0. Equal keys keep their index order.
void Scene8::RandomizeFood() {
  Dice dice;
  std::vector<std::pair<uint64_t, int>> keyed;
  for (int index = 0; index < static_cast<int>(list_FoodSource.size()); ++index) keyed.emplace_back(dice.Next(), index);
  std::ranges::stable_sort(keyed, {}, &std::pair<uint64_t, int>::first);
  for (const auto& [key, index] : keyed) list_RandomFoodSource.push_back(list_FoodSource.at(index)->Get<Scene8_Food>());
}

// Steps before it reads and wraps at the end, so the kinds come round in a fixed cycle. The
// counter starts at 1, which makes index 2 the first one returned.
Ref<Scene8_Food> Scene8::IteratorNum() {
  ++iteratorCounter;
  if (iteratorCounter > static_cast<int>(list_RandomFoodSource.size()) - 1) iteratorCounter = 0;
  return list_RandomFoodSource.at(iteratorCounter);
}

// Six steps in a row along the cycle never repeat a kind, as the tray insists on at least seven.
// With seven kinds the first table gets 2, 3, 4, 5, 6, 0 and the second 1, 2, 3, 4, 5, 6.
std::array<Ref<SceneObject>, 6> Scene8::NextKinds() {
  std::array<Ref<SceneObject>, kKindsATable> kinds;
  for (Ref<SceneObject>& kind : kinds) kind = IteratorNum()->object();
  return kinds;
}

// Advances lastXpos first, so it again names the furthest table once the copy stands there.
void Scene8::InstantiateTable() {
  lastXpos += distanceX;
  const Ref<SceneObject> table = goEelementsSource->Copy(Vec3(lastXpos, 0, 0));
  table->Get<Scene8_Table>()->InstantiateFood(NextKinds());
  list_Tables.push_back(table);
}

// Each pass lays at most one table and clears at most one. With the last table at 40 and the girl
// at 31 the gap is 9, under 10, so the next is laid at 58.7. A table is cleared once it stands
// more than 30 behind her, that is below x = 1.
Steps Scene8::UpdateTableChecker() {
  for (;;) {
    const float girl = zunaController->object().xy().x;
    if (lastXpos - girl < kLayAhead) InstantiateTable();
    const auto old = std::ranges::find_if(
        list_Tables, [&](const Ref<SceneObject>& table) { return table && table->xy().x < girl - kClearBehind; });
    if (old != list_Tables.end()) {
      Destroy(*old);
      list_Tables.erase(old);
    }
    // Dishes that went with their table leave empty references here. The other loops skip them,
    // and this keeps the list from growing through the whole walk.
    std::erase_if(list_AllFoodOnScene, [](const Ref<Scene8_Food>& food) { return !food; });
    co_await Seconds(kKeeperSeconds);
  }
}

// Before play starts the helper is left alone, because MenuCloseEvent turns it on for every dish
// then listed. During play a new dish gets it only if its kind is not yet ticked off.
void Scene8::FoodOnSceneAdd(const Ref<Scene8_Food>& food) {
  list_AllFoodOnScene.push_back(food);
  food->isThisWantedFood = podnos->CheckAmIWantThisFood(*food);
  if (game) food->isHelperEnabled = !podnos->CheckAmIAlreadyHaveSameFood(*food);
}

// Matches by name, so every listed copy of the kind changes together, not just the dish that was
// touched.
void Scene8::TurnFoodHelper(const Scene8_Food& food, bool enable) {
  Log::Info("TurnFoodHelper");
  for (const Ref<Scene8_Food>& each : list_AllFoodOnScene) {
    if (each && each->name() == food.name()) each->isHelperEnabled = enable;
  }
}

// timeGame counts down to the time-out while timeLeft counts up to fill the clock image: after 15
// of 60 seconds the fill is 0.25. Once time is up the panel and the freeze are set again on each
// frame until playGame or game changes, so a button must change one of them before it unfreezes.
void Scene8::OnFrame() {
  if (!game) return;
  timeGame -= Time::delta();
  if (timeLeft >= 0 && timeLeft < maxTime) {
    timeLeft += Time::delta();
    timerImage->set_fill(timeLeft / maxTime);
  }
  if (timeGame <= 0 && !playGame) {
    restartGamePanel->set_active(true);
    Freeze(true);
  }
  if (Input::PointerWentDown()) OnTap();
}

void Scene8::OnTap() {
  Log::Info("_________________________-");
  // Any press during play starts the block, even one on a panel or on nothing. A further press
  // inside the window does not extend it: taps at 0 and 3 seconds still free the boy at 4.
  if (!BlockTach) {
    BlockTach = true;
    CallLater(kTapBlockSeconds, [this] { BlockTach = false; });
  }
  // A press on the panels and buttons is theirs, not the tables'.
  if (frozen_ || EventSystem::IsPointerOverUi()) return;
  const Ref<SceneObject> hit = Physics::AtPointer().object();
  if (!hit) return;
  // The dish's state and the game's state must agree. A dish on a table can be taken only while
  // walking, and one in the table view can be sent back only while that view is open. Dishes in
  // flight to the tray or in the menu strip match neither case.
  if (const Ref<Scene8_Food> food = hit->Get<Scene8_Food>()) {
    ReloadHelper();
    if (food->currentState == FoodState::none && currentGameState == Scene8_GameState::inGame) {
      podnos->PlaceFood(food);
    } else if (food->currentState == FoodState::onTablica && currentGameState == Scene8_GameState::onPodnos) {
      podnos->RemoveFood(food);
    }
  } else if (hit->Get<Scene8_Podnos>()) {
    Log::Info("CLICK HERE");
    ReloadHelper();
    foodTable->object().set_active(true);
    foodTable->OpenTable();
    currentGameState = Scene8_GameState::onPodnos;
    All_Stop();
  } else if (hit->name() == "Close") {
    ReloadHelper();
    foodTable->CloseTable();
    currentGameState = Scene8_GameState::inGame;
    All_Walk();
    Log::Info("CLOUSE_PODNOS");
  }
}

// Runs after the frame's updates and changes x alone. Each frame closes a share of the gap to the
// boy: at 0.02 seconds and speed 2.5 that is 5 percent, so the camera trails him smoothly.
void Scene8::OnLateFrame() {
  if (!game) return;
  const Vec3 here = object().position();
  const Vec3 boy(marvikController->object().xy().x, here.y, here.z);
  object().set_position(Lerp(here, boy, Time::delta() * scrollSpeed));
}

// Lifts only a freeze it set itself. Without the check on frozen_, ending the scene could restart
// time that something else had stopped.
void Scene8::Freeze(bool freeze) {
  if (freeze) {
    frozen_ = true;
    Time::set_scale(0);
    return;
  }
  if (!std::exchange(frozen_, false)) return;
  Time::set_scale(1);
}

// Coming back from the background lifts the pause, but not the time-out.
void Scene8::OnPaused(bool paused) {
  if (!paused && frozen_) Time::set_scale(0);
}

// The phrases run as their own routine, so the child can choose before they are finished.
Steps Scene8::IeDifficultySelect() {
  Log::Info("SHOW DIFFICULTY");
  const Ref<Scene8_DifficultyPanel> panel = Scene8_DifficultyPanel::instance();
  panel->Show(true);
  ieDifficultyPhrase = Start(IeDifficultyPhrase());
  co_await Until([this] { return isChoiceDone; });
  panel->Show(false);
}

Steps Scene8::IeDifficultyPhrase() {
  co_await Line(zunaController, "mp_add_1");
  co_await Line(zunaController, "mp_add_2");
}

void Scene8::Scene8_DifficultySelect(bool easy) {
  // The first choice holds: a second tap while the panel fades away changes nothing.
  if (isChoiceDone) return;
  if (easy) Scene8_DifficultyPanel::instance()->Show(false);
  ChoiceDone(easy);
}

// The phrase routine is stopped before the sound. If only the sound were cut, the routine could go
// on to its second line.
void Scene8::ChoiceDone(bool easy) {
  isGetterGetWanted = easy;
  isChoiceDone = true;
  ieDifficultyPhrase.Stop();
  SoundEffectsController::StopAll();
  zunaController->StopTalking();
  Log::Info("M O D E   E A S Y ? = {}", TrueOrFalse(easy));
}

// This is where play begins: game opens the clock, the taps and the camera, and together with
// inGame it releases the boy's loop. Dishes laid earlier had no helper and get it now.
void Scene8::MenuCloseEvent(SceneObject& book) {
  game = true;
  currentGameState = Scene8_GameState::inGame;
  All_Walk();
  book.set_active(false);
  for (const Ref<Scene8_Food>& food : list_AllFoodOnScene) {
    if (food) food->isHelperEnabled = true;
  }
}

// The distance is meant to outlast the game; All_Stop is what ends the walk.
void Scene8::All_Walk() {
  for (const Ref<PlayerController>& member : family()) member->Walk(kWalkDistance);
  Telega->set_enabled(true);
}

void Scene8::All_Stop() {
  for (const Ref<PlayerController>& member : family()) member->WalkStop(WalkDirection::none);
  Telega->set_enabled(false);
}

// Each round waits, picks a dish ahead, lets the boy walk up to it and then grabs it. The restart
// count is read anew each round. The upper bound of the draw is exclusive, hence the + 1: easy
// gives 5 to 11 seconds, hard 8 to 17, and hard after two restarts 16 to 25.
Steps Scene8::Getter(Ref<PlayerController> boy) {
  Dice dice;
  for (;;) {
    co_await While([this] { return !game || currentGameState != Scene8_GameState::inGame; });
    const int restarts = Preferences::GetInt("RestartScene8");
    Log::Info("{}", restarts);
    Log::Info("MODE!!! = {}", TrueOrFalse(isGetterGetWanted));
    const int wait = isGetterGetWanted
                         ? dice.Int(kEasyLow, kEasyHigh + 1)
                         : dice.Int(kHardLow + kHardStep * restarts, kHardHigh + kHardStep * restarts + 1);
    co_await Seconds(static_cast<float>(wait));
    Log::Info("MODE = {}", TrueOrFalse(isGetterGetWanted));
    // The table view may have been opened during the wait. The round is then dropped, and a new
    // wait begins when the family walks again.
    if (currentGameState != Scene8_GameState::inGame) {
      co_await NextFrame();
      continue;
    }
    Log::Info("MRVK");
    const Ref<Scene8_Food> target = GrabTarget(*boy);
    if (target) {
      co_await While([target, boy] { return target && target->object().xy().x > boy->object().xy().x; });
      // The child may have taken it meanwhile, or its table may be gone: then the boy leaves it.
      const bool still_there =
          target && target->currentState == FoodState::none && currentGameState == Scene8_GameState::inGame;
      if (!BlockTach && still_there) {
        Log::Info("Rundom Product");
        boy->animPlayer()->Play("joy");
        Start(StaticParams::Say(zunaController, kBoyGrabs, false));
        podnos->PlaceFood(target);
      }
    }
    co_await NextFrame();
  }
}

// Takes the nearest free dish strictly ahead of the boy, since he only walks forward and Getter
// waits until he reaches it. Returns an empty reference when nothing fits, and that round passes
// without a grab.
Ref<Scene8_Food> Scene8::GrabTarget(const PlayerController& boy) const {
  const Vec2 from = boy.object().xy();
  Ref<Scene8_Food> best;
  float nearest = kFarAway;
  for (const Ref<Scene8_Food>& food : list_AllFoodOnScene) {
    if (!food || food->currentState != FoodState::none || food->isThisWantedFood != isGetterGetWanted) continue;
    if (food->object().xy().x <= from.x) continue;
    const float distance = Distance(food->object().xy(), from);
    if (distance < nearest) {
      nearest = distance;
      best = food;
    }
  }
  return best;
}

// Stopping the old loop first keeps a single reminder running and starts its 15 seconds over.
void Scene8::ReloadHelper() {
  Log::Info("RunHelper()");
  ieHelper.Stop();
  ieHelper = Start(Helper());
}

// Speaks only while the child can act, with a different line for the open table view; in the other
// states it keeps looping in silence.
Steps Scene8::Helper() {
  for (;;) {
    co_await Seconds(kReminderSeconds);
    if (currentGameState == Scene8_GameState::onPodnos) {
      Start(StaticParams::Say(zunaController, "zb-58"));
    } else if (currentGameState == Scene8_GameState::inGame) {
      Start(StaticParams::Say(zunaController, "zb-61"));
    }
  }
}

// For the last dish the tray raises the completed event before this one, both within one call. So
// praise_ already holds the final praise when Process next wakes and waits for it.
void Scene8::Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood(Scene8_Food& food) {
  praise_.Stop();
  praise_ = Start(StaticParams::Say(zunaController, kPraise, false));
  TurnFoodHelper(food, false);
}

void Scene8::Scene8_Podnos_OnPodnosFoodPlaced_WrongFood() {
  Start(StaticParams::Say(zunaController, kNotWanted, false));
}

void Scene8::Scene8_Podnos_OnFoodRemoved(Scene8_Food& food) { TurnFoodHelper(food, true); }

void Scene8::PodnosFull() { Log::Info("PodnosFull"); }

// Clearing game stops the clock, so the time-out panel cannot appear over the ending. A finished
// game also resets the restart count that lengthens the boy's waits.
void Scene8::Scene8_Podnos_OnPodnosTaskCompleted() {
  Log::Info("END");
  game = false;
  currentGameState = Scene8_GameState::none;
  All_Stop();
  isGameEnded = true;
  Preferences::SetInt("RestartScene8", 0);
}

// playGame is set before the freeze is lifted; timeGame is already at or below zero, and the next
// frame would otherwise bring the panel straight back.
void Scene8::PlayGameButton() {
  timer->set_active(false);
  Preferences::SetInt("Scene9", 1);
  Log::Info("Play");
  playGame = true;
  restartGamePanel->set_active(false);
  Freeze(false);
  Preferences::SetInt(fmt::format("{}_passed", object().scene()->name()), 1);
  // The level counts as passed on the map even if the child leaves now.
  Preferences::Save();
}

// game must go false along with the freeze, because the time is still used up and OnFrame would
// freeze the scene again before it reloads.
void Scene8::Scene8_Podnos_OnPodnosTaskRestart() {
  Log::Info("Reset");
  Freeze(false);
  game = false;
  currentGameState = Scene8_GameState::restartGame;
  All_Stop();
  isGameEnded = false;
}

void Scene8::RestartGameButton() {
  // A second tap before the scene reloads must not count the restart twice.
  if (currentGameState == Scene8_GameState::restartGame) return;
  Scene8_Podnos_OnPodnosTaskRestart();
  // Only hard restarts are counted, and each adds 4 seconds to both ends of the boy's wait in the
  // reloaded scene.
  if (!isGetterGetWanted) {
    Preferences::SetInt("RestartScene8", Preferences::GetInt("RestartScene8") + countLoadScene);
    Log::Info("FALSE");
  }
  SceneLoader::SwitchToScene(Scenes::Scene8);
}
