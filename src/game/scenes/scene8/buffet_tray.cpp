/*
 * Keeps the tray's six places and the list of wanted dishes in step. The list is drawn on
 * creation, shown as copies in the menu book, then flown to the strip at the top. A dish offered
 * by the scene is placed and ticked, placed for a moment and sent back, or bounced off, and static
 * events tell the scene which. Kinds are compared by object name, so copies have to keep the name
 * of their source. A dish's currentState and its collider together decide whether it can be
 * touched at each stage.
 */
#include "game/scenes/scene8/buffet_tray.h"

#include "engine/input/key.h"
#include "game/scenes/scene8/buffet.h"
#include "game/toolkit/animator_events.h"

namespace {

constexpr int kPlaces = 6, kWanted = 6;
// The glides cover a share of the remaining gap each frame and so never land exactly; the
// tolerance ends them. At 0.02 seconds a frame the share is 5 * 0.02 = 10 percent, and a gap of 1
// falls below 0.01 after 44 frames.
constexpr float kMoveSpeed = 5, kMoveWithin = 0.01f;
constexpr float kBounceSpeed = 7, kBounceTurn = 0.5f, kBounceWithin = 0.05f;
// A dish that is not wanted lies on the tray this long, in real time.
constexpr float kUnwantedSeconds = 1;
constexpr float kMenuStep = 0.2f, kMenuRest = 1;
constexpr float kFlightVolume = 0.3f;
// Dishes lie larger on the table view than on the tray, to be told apart and touched.
constexpr float kViewScale = 1.6f;

}  // namespace

// The places are numbered from 1 in the scene, and a missing one stops the setup at once. Places 1
// to 3 get order 1 and places 4 to 6 order 2. The scene's instance must exist by now, as
// GenerateWantedFood reads the dish sources from it.
void Scene8_Podnos::OnCreated() {
  *instance_ = *this;
  trashPoint = RequireObject("TrashPoint");
  for (int n = 1; n <= kPlaces; ++n) {
    const Ref<SceneObject> place = object().FindBelow(fmt::format("FoodPos_{}", n));
    if (!place) throw std::runtime_error(fmt::format("the tray has no FoodPos_{}", n));
    list_PodnosFoodPlace.push_back({.orderInLayer = n <= 3 ? 1 : 2, .positionOnPodnos = place});
  }
  anim_Food_Menu = Require<Animator>("Food_Menu_book", Among::All);
  GenerateWantedFood();
  OnAnimatorEvents::OnMenuOpened += {this, &Scene8_Podnos::ShowWantedFoodInMenu};
}

// The event is static, so without this it would keep calling a tray that no longer exists.
void Scene8_Podnos::OnDestroyed() { OnAnimatorEvents::OnMenuOpened -= {this, &Scene8_Podnos::ShowWantedFoodInMenu}; }

void Scene8_Podnos::OnFrame() {
  if (Input::KeyWentDown(Key::A)) Log::Info("Message");
}

// The number n ties together one wanted dish, its tick, its place in the strip and its place in
// the book. With seven sources six take part in the draw, so all six are wanted and only their
// order varies.
void Scene8_Podnos::GenerateWantedFood() {
  const std::vector<Ref<SceneObject>>& sources = Scene8::instance()->list_FoodSource;
  // The last dish is left out of the draw: it is only ever found on the tables.
  const std::vector<int> order = StaticParams::GenerateRandomMas(static_cast<int>(sources.size()) - 1);
  if (order.size() < kWanted) throw std::runtime_error("the buffet needs at least seven dishes");
  for (int n = 1; n <= kWanted; ++n) {
    list_WantedFood.push_back({
        .currentWantedFood_Source = sources.at(order.at(n - 1)),
        .goOK = Helpers::Find(fmt::format("WantedFood_OK_{}", n)),
        .transPosTOP = Helpers::Find(fmt::format("WantedFood_FoodPos_{}", n)),
        .transPosMenu = Helpers::Find(fmt::format("Food_Menu_food_{}", n)),
    });
  }
}

void Scene8_Podnos::ShowWantedFoodInMenu() { Start(IEShowWantedFoodInMenu()); }

// The copies are for show: the collider is off, and onHeader keeps them out of both the taps and
// the boy's choice. Six steps of 0.2 seconds and the rest of 1 make about 2.2 seconds before the
// copies leave the book.
Steps Scene8_Podnos::IEShowWantedFoodInMenu() {
  Log::Info("SHOW MENU");
  for (WantedFoodParams& wanted : list_WantedFood) {
    const Ref<SceneObject> copy = wanted.currentWantedFood_Source->Copy(wanted.transPosMenu->position());
    wanted.currentWantedFood_OnSceneObj = copy->Get<Scene8_Food>();
    if (const Ref<Animator> animator = copy->Get<Animator>()) animator->set_enabled(true);
    wanted.currentWantedFood_OnSceneObj->EnableCollider(false);
    wanted.currentWantedFood_OnSceneObj->currentState = FoodState::onHeader;
    StaticParams::SetLayer(copy, "up2");
    StaticParams::SetOrderInLayer(copy, 1);
    SFX::Play("Кнопка нажималка", 1);
    co_await Seconds(kMenuStep);
  }
  co_await Seconds(kMenuRest);
  Start(IEShotWantedFoodTop());
}

// Needs the copies made by IEShowWantedFoodInMenu. The book's reverse animation is played only
// after the last copy has set off.
Steps Scene8_Podnos::IEShotWantedFoodTop() {
  for (const WantedFoodParams& wanted : list_WantedFood) {
    const Ref<SceneObject> copy = wanted.currentWantedFood_OnSceneObj->object();
    copy->set_parent(wanted.transPosTOP);
    // The strip shows them a little smaller than the menu.
    copy->set_local_scale(1);
    copy->Get<Scene8_Food>()->Move(StaticParams::MoveToCorrectPlace(copy, wanted.transPosTOP));
    SFX::Play("Zvyk zaleta", 1);
    co_await Seconds(kMenuStep);
  }
  anim_Food_Menu->Play("Food_menuInverse");
}

bool Scene8_Podnos::Holds(const Scene8_Food& food) const {
  return std::ranges::any_of(list_PodnosFoodPlace,
                             [&](const PodnosFoodPlace& place) { return place.currentFood.get() == &food; });
}

// The collider goes off first so that the dish cannot be tapped in flight; the paths that send it
// back turn it on again. Room is checked before the kind, so a full tray neither ticks a dish nor
// reports it right or wrong.
void Scene8_Podnos::PlaceFood(const Ref<Scene8_Food>& food) {
  // A dish holds one place at most, and one already on its way back is left to land.
  if (!food || Holds(*food) || food->currentState == FoodState::onFullBusy) return;
  food->EnableCollider(false);
  const auto free =
      std::ranges::find_if(list_PodnosFoodPlace, [](const PodnosFoodPlace& place) { return !place.currentFood; });
  if (free == list_PodnosFoodPlace.end()) {
    OnPodnosFull();
    Bounce(food);
    return;
  }
  // False here means a wanted kind that is already ticked. A dish that is not wanted passes and
  // takes a place for a moment.
  if (!CheckAmIWantThisFoodAndSetStatus(*food)) {
    Bounce(food);
    return;
  }
  free->currentFood = food;
  free->isBusy = true;
  Log::Info("FOOD = {}", food->name());
  food->Move(IEPlaceFood(food, free->positionOnPodnos, "up1"));
  // Owned by the dish, so it ends with it, and with the scene.
  tween::CallInRealSeconds(food, kUnwantedSeconds, [this, food] {
    if (*instance_ == this) RemoveFoodFromThePodnos(food);
  });
  food->currentState = FoodState::onPodnos;
  // As a child of the place, the dish moves along with the tray.
  food->object().set_parent(free->positionOnPodnos);
  food->object().set_local_scale(1);
  SetOrderInLayer(food->object(), free->orderInLayer);
  Log::Info("ADD_FOOD");
  isRemoveFood = false;
}

// Three outcomes: an unwanted kind raises the wrong event and returns true, a kind already ticked
// returns false with no event, and a new wanted kind is ticked and returns true.
bool Scene8_Podnos::CheckAmIWantThisFoodAndSetStatus(Scene8_Food& food) {
  const auto wanted = std::ranges::find_if(list_WantedFood, [&](const WantedFoodParams& each) {
    return each.currentWantedFood_Source->name() == food.name();
  });
  if (wanted == list_WantedFood.end()) {
    OnPodnosFoodPlaced_WrongFood();
    return true;
  }
  if (wanted->isCollected) return false;
  wanted->goOK->set_active(true);
  wanted->isCollected = true;
  // isCollected must be set before this check or the sixth dish would not complete the task.
  // Completion is raised ahead of the praise event, and the scene's ending counts on both coming
  // in the same call.
  CheckIsTaskCompleted();
  OnPodnosFoodPlaced_CorrectFood(food);
  return true;
}

void Scene8_Podnos::CheckIsTaskCompleted() {
  if (std::ranges::all_of(list_WantedFood, &WantedFoodParams::isCollected)) OnPodnosTaskCompleted();
}

// Does nothing for an unwanted dish, which never had a tick. For a wanted one it reopens the kind,
// so another copy can be placed.
void Scene8_Podnos::RemoveGottenFood(const Scene8_Food& food) {
  for (WantedFoodParams& wanted : list_WantedFood) {
    if (wanted.currentWantedFood_Source->name() != food.name()) continue;
    wanted.goOK->set_active(false);
    wanted.isCollected = false;
  }
}

// Undoes PlaceFood: the tick, the place, the parent, the scale and the sorting all go back. A dish
// whose own table place is gone flies to the trash point instead.
void Scene8_Podnos::RemoveFood(const Ref<Scene8_Food>& food) {
  const auto place =
      std::ranges::find_if(list_PodnosFoodPlace, [&](const PodnosFoodPlace& each) { return each.currentFood == food; });
  // The null check is needed after the search too, because an empty reference would match the
  // first free place.
  if (!food || place == list_PodnosFoodPlace.end()) return;
  RemoveGottenFood(*food);
  Log::Info("REMOVE_FOOD");
  isRemoveFood = true;
  const Ref<SceneObject> home = food->defaultPosition ? food->defaultPosition : trashPoint;
  food->Move(IEPlaceFood(food, home, food->defaulsSortingLayer));
  food->currentState = FoodState::none;
  place->currentFood = {};
  place->isBusy = false;
  food->object().set_parent(food->defaultPosition);
  food->object().set_local_scale(1);
  StaticParams::SetLayer(food->object(), food->defaulsSortingLayer);
  StaticParams::SetOrderInLayer(food->object(), food->defaultOrderInLayer);
  OnFoodRemoved(*food);
}

// If the child has already sent the dish back, RemoveFood finds it on no place and changes
// nothing.
void Scene8_Podnos::RemoveFoodFromThePodnos(const Ref<Scene8_Food>& food) {
  if (food->isThisWantedFood) return;
  RemoveFood(food);
  food->EnableCollider(true);
}

// The random place is only a turning point for the flight. It is not reserved and may well be
// occupied.
void Scene8_Podnos::Bounce(const Ref<Scene8_Food>& food) {
  Dice dice;
  const Ref<SceneObject> target = list_PodnosFoodPlace.at(dice.Int(0, kPlaces)).positionOnPodnos;
  food->Move(OnFull(food, target, trashPoint));
}

// The arguments are taken by value because the routine outlives the call that started it. The
// target is tested again each frame; if it disappears, the glide ends where it is and the dish
// stays on the flight layer.
Steps Scene8_Podnos::IEPlaceFood(Ref<Scene8_Food> food, Ref<SceneObject> target, std::string layer) {
  StaticParams::SetLayer(food->object(), "up1");
  SFX::Play("Zvyk zaleta", kFlightVolume);
  while (target && Distance(food->object().xy(), target->xy()) > kMoveWithin) {
    food->object().set_position(Lerp(food->object().xy(), target->xy(), kMoveSpeed * Time::delta()));
    co_await EndOfFrame();
  }
  if (target) StaticParams::SetLayer(food->object(), layer);
}

// onFullBusy makes PlaceFood refuse the dish until it is back. It turns round within 0.5 of the
// place, without touching down. The way home is looked up only then, as the table may have been
// cleared during the first leg.
Steps Scene8_Podnos::OnFull(Ref<Scene8_Food> food, Ref<SceneObject> target, Ref<SceneObject> trash) {
  food->currentState = FoodState::onFullBusy;
  StaticParams::SetLayer(food->object(), "up1");
  while (target && Distance(food->object().xy(), target->xy()) > kBounceTurn) {
    food->object().set_position(Lerp(food->object().xy(), target->xy(), kBounceSpeed * Time::delta()));
    co_await EndOfFrame();
  }
  target = food->defaultPosition ? food->defaultPosition : trash;
  while (target && Distance(food->object().xy(), target->xy()) > kBounceWithin) {
    food->object().set_position(Lerp(food->object().xy(), target->xy(), kBounceSpeed * Time::delta()));
    co_await EndOfFrame();
  }
  food->EnableCollider(true);
  StaticParams::SetLayer(food->object(), "Background");
  food->currentState = FoodState::none;
}

// Pairs places by number and stops at the shorter list. onTablica with the collider on is what
// lets a tap send the dish back. The dish stays a child of its tray place, which still counts as
// taken.
void Scene8_Podnos::OpenTable(const std::vector<FoodTablePlace>& places) {
  for (size_t n = 0; n < list_PodnosFoodPlace.size() && n < places.size(); ++n) {
    const Ref<Scene8_Food> food = list_PodnosFoodPlace[n].currentFood;
    if (!food) continue;
    food->currentState = FoodState::onTablica;
    food->Move(IEPlaceFood(food, places[n].position, "up1"));
    food->object().set_local_scale(kViewScale);
    food->EnableCollider(true);
  }
}

// Reverses OpenTable for the dishes still held. Turning the colliders off again keeps them from
// being picked as dishes while the family walks.
void Scene8_Podnos::ReturnFromTable() {
  for (const PodnosFoodPlace& place : list_PodnosFoodPlace) {
    const Ref<Scene8_Food> food = place.currentFood;
    if (!food) continue;
    food->currentState = FoodState::onPodnos;
    food->EnableCollider(false);
    food->Move(IEPlaceFood(food, place.positionOnPodnos, "up1"));
    food->object().set_local_scale(1);
  }
}

bool Scene8_Podnos::CheckAmIWantThisFood(const Scene8_Food& food) const {
  return std::ranges::any_of(list_WantedFood, [&](const WantedFoodParams& wanted) {
    return wanted.currentWantedFood_Source->name() == food.name();
  });
}

// Needs the copy made for the menu, so it is false for every kind until the book has been filled.
bool Scene8_Podnos::CheckAmIAlreadyHaveSameFood(const Scene8_Food& food) const {
  return std::ranges::any_of(list_WantedFood, [&](const WantedFoodParams& wanted) {
    return wanted.isCollected && wanted.currentWantedFood_OnSceneObj &&
           wanted.currentWantedFood_OnSceneObj->name() == food.name();
  });
}

// An absolute order lets a dish be placed again and again without its order climbing.
void Scene8_Podnos::SetOrderInLayer(const Ref<SceneObject>& object, int order) {
  if (!object) return;
  for (const Ref<SpriteView>& sprite : object->GetAllBelow<SpriteView>(Among::All)) sprite->set_order(order);
}
