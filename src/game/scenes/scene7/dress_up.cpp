/*
 * Runs the dressing level as two layers of coroutines: Process calls the four characters in order,
 * and SmallGame takes one of them from the walk to the spot, through the drag game, to the walk
 * away. They hand over through busy, which Process polls. Drops arrive as DragGame events and the
 * panel buttons come in through ShowDress and ShowHats; both change the panel flags, which the
 * delayed finger hints read when they fire. A turn therefore clears those flags and the hit flags
 * before busy falls, or the next character would start with the last one's state.
 */
#include "game/scenes/scene7/dress_up.h"

#include "engine/physics/box_collider.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr float kOpens = 1.2f, kCheckEvery = 0.5f, kJoySeconds = 1, kBusyAfterLeaving = 1;
constexpr float kGirlRests = 0.5f, kOthersRest = 1, kEndPause = 1.5f, kBeforePhoto = 0.3f;
// The first three are delays in real seconds, the last is the length of a slide. The panel hint
// has to come later than the slide ends, here 2 s against 1 s, so that the hand meets a panel at
// rest.
constexpr float kFirstButtonHint = 3, kButtonHintAgain = 5, kPanelHint = 2, kPanelSlides = 1;
constexpr uint8_t kHintDelay = 10;
constexpr float kFingerScale = 0.8f;
// How far beyond the rail's ends a garment still counts as in sight, and how soon the hand looks again.
constexpr float kHintMargin = 0.4f, kHintWaits = 0.3f;
const Vec3 kFingerTurn{0, 0, 25};
// Beyond this part of the screen's width a tapping hand comes from the left.
constexpr float kMirrorBeyond = 0.5f;
constexpr float kHomeSpeed = 5, kHomeWithin = 0.05f;
constexpr float kWideScreen = 1.7f, kMiddleScreen = 1.5f;
// A 4:3 view is drawn back and a little to the right, to hold those who wait for their turn as well as the whole of an
// open panel, from door to door.
constexpr float kNarrowScreenZoom = 7.46f;
constexpr Vec2 kNarrowScreenLook{0.65f, 0};
// There an open panel rises to just below the buttons at the top right.
constexpr float kNarrowScreenPanelLift = 2.2f;

// Matches anywhere in the name and minds upper and lower case: "Head_2" passes, "Head2" and
// "head_2" do not.
bool IsGarmentName(const std::string& name) {
  return name.find("Body") != std::string::npos || name.find("Head_") != std::string::npos;
}

}  // namespace

// The quoted names are the keys that tie scene data to these members, odd spellings included; a
// changed key no longer matches data written under the old one.
void Scene7::Describe(Schema<Scene7>& schema) {
  schema.Field("hatsPanel", &Scene7::hatsPanel).Required();
  schema.Field("dressPanel", &Scene7::dressPanel).Required();
  schema.Field("clothesPosition", &Scene7::clothesPosition).Required();
  schema.Field("startClothesPosition", &Scene7::startClothesPosition).Required();
  schema.Field("buttonToActivateHats", &Scene7::buttonToActivateHats).Required();
  schema.Field("buttonToActivateDress", &Scene7::buttonToActivateDress).Required();
  schema.Field("dressPos", &Scene7::dressPos).Required();
  schema.Field("hatsPos", &Scene7::hatsPos).Required();
  schema.Field("allClouthes", &Scene7::allClouthes).Required();
  schema.Field("bruloClouthes", &Scene7::bruloClouthes).Required();
  schema.Field("marvikClouthes", &Scene7::marvikClouthes).Required();
  schema.Field("mamaClouthes", &Scene7::mamaClouthes).Required();
  schema.Field("papaClouthes", &Scene7::papaClouthes).Required();
  schema.Action("ShowDress", &Scene7::ShowDress);
  schema.Action("ShowHats", &Scene7::ShowHats);
  schema.Action("StopFingerTutorial", &Scene7::StopFingerTutorial);
}

// The panel is not marked as required, so ShowClothesViewPanel tests it before use.
void Scene7_Manager::Describe(Schema<Scene7_Manager>& schema) {
  schema.Field("clothesViewPanel", &Scene7_Manager::clothesViewPanel);
  schema.Action("ShowClothesViewPanel", &Scene7_Manager::ShowClothesViewPanel);
}

// Filling the slot is what lets instance() reach this level from elsewhere; the carousel reads
// busy that way before it drifts.
void Scene7::OnCreated() {
  *instance_ = *this;
  zunaController = Require<PlayerController>("Zuna");
  marvikController = Require<PlayerController>("Marvik");
  mamaController = Require<PlayerController>("Brulo_mama");
  papaController = Require<PlayerController>("Brulo_papa");
  for (const auto& [name, offset] : {std::pair{"Brulo_papa", 20}, {"Brulo_mama", 40}, {"Zuna", 80}, {"Marvik", 60}}) {
    StaticParams::SetOrderInLayer(name, offset);
  }
}

// One list serves for both subscribing and unsubscribing, so a handler added here is also taken
// off again.
void Scene7::Listen(bool on) {
  Subscribe(DragGame::OnDropCorrect, {this, &Scene7::EDropCorrect}, on);
  Subscribe(DragGame::OnDropWrong, {this, &Scene7::EDropWrong}, on);
  Subscribe(DragGame::OnDropWrongNoPar, {this, &Scene7::DragGame_OnDropWrongNoPar}, on);
  Subscribe(DragGame::OnHelperSecond, {this, &Scene7::DragGame_OnHelperSecond}, on);
}

void Scene7::OnFirstFrame() {
  // The drop targets are reset before Process is started below, so no turn can begin with pieces
  // recorded.
  for (const Ref<DragGame_Parent>& target : FindComponents<DragGame_Parent>(Among::All)) target->SetNullArray();
  Log::Info("{} {}", clothesPosition->xy().x, clothesPosition->xy().y);
  ReadControl();
  Start(Process());
  OverrideHelperDelay(kHintDelay);

  // Sorts the screen by width over height: 1920x1080 gives 1.78 and is wide, 3:2 gives 1.5 and is
  // middle, 4:3 gives 1.33 and is narrow. The camera is changed for the narrow case alone.
  // PanelLift uses the same two limits, so view and panel height stay matched.
  const float aspect = Screen::aspect();
  if (aspect >= kWideScreen) {
    Log::Info("16:9");
  } else if (aspect >= kMiddleScreen) {
    Log::Info("3:2");
  } else {
    Log::Info("4:3");
    if (const Ref<CameraController> camera = CameraController::instance()) {
      camera->AllowMove(true);
      camera->SetScale(kNarrowScreenZoom);
      camera->SetTarget(kNarrowScreenLook);
      // At once, behind the opening fade: while the camera eased there, the father waited outside the view.
      camera->Get<Camera>()->set_size(kNarrowScreenZoom);
      // The look point has no depth of its own, so the camera keeps its present z.
      camera->object().set_position(Vec3(kNarrowScreenLook, camera->object().position().z));
    }
  }
}

void Scene7::OnFrame() {
  Drive(&DragGame::HardUpdateScene7);
  if (Input::KeyWentDown(Key::C)) DebugRedraw();
}

Steps Scene7::Process() {
  co_await Seconds(kOpens);
  co_await StaticParams::Say(zunaController, "zb-36");
  // The order must agree with SetNumbered, which picks the clothes by turn number: 1 for Zuna, 2
  // for Marvik, 3 for mama and 4 for papa.
  const std::pair<Ref<PlayerController>, const char*> turns[] = {{zunaController, "AwayPoint_zuna"},
                                                                 {marvikController, "AwayPoint_marvik"},
                                                                 {mamaController, "AwayPoint_mama"},
                                                                 {papaController, "AwayPoint_papa"}};
  for (const auto& [character, away] : turns) {
    while (busy) co_await Seconds(kCheckEvery);
    // Started, not awaited: busy falls while the character is still walking off, so the next one
    // is called during that walk. The loop relies on SmallGame raising busy before its first wait;
    // otherwise the next pass would call another character at once.
    Start(SmallGame(character, away));
  }
  while (busy) co_await Seconds(kCheckEvery);
  StopHelper();
  // The last turn gives up busy one second into the walk away, so the cheer has to wait until
  // nobody is walking.
  co_await While([this] {
    return zunaController->WalkCheck() || marvikController->WalkCheck() || mamaController->WalkCheck() ||
           papaController->WalkCheck();
  });

  Zuv::AdsManager::HideSmallBanner();
  for (const Ref<PlayerController>& member : {papaController, zunaController, mamaController, marvikController}) {
    Start(JoyEffect(member));
  }
  StaticParams::PushEffectFireworks();
  Log::Info("END");
  co_await StaticParams::Say(zunaController, "zb-54");
  co_await Seconds(kEndPause);
  // With the pause before it, this leaves 1.8 s between the line and the photo.
  co_await Seconds(kBeforePhoto);
  Start(StaticParams::Photo("Scene6", "Scene8"));
}

// The parameters are taken by value because the coroutine goes on after its caller has moved to
// the next turn.
Steps Scene7::SmallGame(Ref<PlayerController> character, std::string awayPoint) {
  currentActivePlayer = character;
  Log::Info("{}1111 {}1111", character->object().name(), personCount);
  for (const Ref<SceneObject>& set : allClouthes) set->set_active(false);
  // All sets were hidden just before, so one character's clothes show at a time. The number is
  // read before it is raised: the first turn shows set 1 and leaves 2 for the second.
  for (const Ref<SceneObject>& set : SetNumbered(personCount)) set->set_active(true);
  ++personCount;

  busy = true;
  character->Walk("WayPoint_1");
  StopHelper();
  co_await While([character] { return character->WalkCheck(); });
  // Spoken on the first turn, and again on the first arrival after Marvik has reached his away
  // point, where the flag is set once more.
  if (isNeedTalkZuna) {
    co_await StaticParams::Say(zunaController, "zb-37");
    isNeedTalkZuna = false;
  }

  ScheduleButtonHint(kFirstButtonHint);
  if (const Ref<EntityController> organiser = EntityController::instance()) organiser->CloudSetWantedEntity(character);
  OverrideLevelParams(2, false, "", character);
  // The panel buttons and the button hint do nothing while game_ is false. The loop below looks
  // every half second, so the turn may go on up to that much after the game ends.
  StartGame();
  while (game_) co_await Seconds(kCheckEvery);

  character->animPlayer()->Play("joy");
  co_await Seconds(kJoySeconds);
  if (const Ref<EntityController> organiser = EntityController::instance()) organiser->CloudHide();
  StopFingerTutorial();
  // These flags silence the dress and hat hints; left set, they would leave the next character
  // without any.
  isHitDress_ = isHitHats_ = false;
  ResetClothesPosition();
  isActiveDressPanel = isActiveHatsPanel = isClickButton = false;
  if (const Ref<BoxCollider> collider = character->Get<BoxCollider>()) collider->set_enabled(false);
  character->Walk(awayPoint);
  co_await Seconds(kBusyAfterLeaving);
  busy = false;

  co_await While([character] { return character->WalkCheck(); });
  character->WalkStop(WalkDirection::inverse);
  if (character == zunaController) {
    co_await Seconds(kGirlRests);
  } else {
    if (character == marvikController) isNeedTalkZuna = true;
    co_await Seconds(kOthersRest);
  }
}

// Any number but 1 to 3 gives papa's set, which the fourth turn relies on.
const std::vector<Ref<SceneObject>>& Scene7::SetNumbered(int number) const {
  switch (number) {
    case 1:
      return bruloClouthes;
    case 2:
      return marvikClouthes;
    case 3:
      return mamaClouthes;
    default:
      return papaClouthes;
  }
}

// Picks by wearer, not by turn, so it holds for characters whose turn is over or yet to come.
const std::vector<Ref<SceneObject>>& Scene7::SetOf(FemaleName name) const {
  switch (name) {
    case FemaleName::Brulo:
      return bruloClouthes;
    case FemaleName::Mama_Brulo:
      return mamaClouthes;
    case FemaleName::Papa_Brul:
      return papaClouthes;
    case FemaleName::Mvk:
      return marvikClouthes;
  }
  return bruloClouthes;
}

// Goes two levels up from the garment, past its holder to the set, and compares names rather than
// objects. A garment without a parent or grandparent belongs to nobody's set.
bool Scene7::IsArrContain(const Entity& garment, const EntityPlayer& wearer) const {
  const Ref<SceneObject> holder = garment.object().parent();
  const Ref<SceneObject> set = holder ? holder->parent() : nullptr;
  if (set) {
    for (const Ref<SceneObject>& each : SetOf(wearer.charName)) {
      if (each && each->name() == set->name()) return true;
    }
  }
  Log::Info("NO");
  return false;
}

// Index 0 is the dress and 1 the hat. The result is null when nobody is being dressed, the
// character has no EntityPlayer, or the list is too short: with one wish in it, Wish(1) is null.
// Callers have to test for that.
Ref<Entity> Scene7::Wish(size_t index) const {
  if (!currentActivePlayer) return {};
  const Ref<EntityPlayer> wearer = currentActivePlayer->Get<EntityPlayer>();
  if (!wearer || wearer->list_MyWantedEntities.size() <= index) return {};
  return wearer->list_MyWantedEntities[index];
}

// A missing target, wish or piece counts as not recorded.
bool Scene7::Recorded(const Ref<DragGame_Parent>& target, size_t wish) const {
  const Ref<Entity> wanted = Wish(wish);
  const Ref<DragGame_Child> piece = wanted ? wanted->Get<DragGame_Child>() : nullptr;
  return target && piece && target->IsConteinDragGame_Child(piece);
}

bool Scene7::IsCurrentCloth(const Ref<DragGame_Parent>& target) { return Recorded(target, 0); }

bool Scene7::IsCurrentHead(const Ref<DragGame_Parent>& target) { return Recorded(target, 1); }

bool Scene7::CheckIsDropCorrect(const Ref<DragGame_Parent>& target, const Ref<SceneObject>& piece) {
  if (!target || !piece || !piece->Get<DragGame_Child>() || !IsGarmentName(piece->name())) return false;
  // Another character, waiting or already dressed, neither takes the garment nor loses its own.
  return currentActivePlayer && &target->object() == &currentActivePlayer->object();
}

Steps Scene7::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
  const Ref<DragGame_Child> piece = from->Get<DragGame_Child>();
  // The place to go back to is looked up under the present parent before the wait, and MoveBack
  // steers for it later. Where none is set, MoveBack uses defaultPosition.
  if (const Ref<SceneObject> holder = from->parent(); holder && piece)
    piece->defaultPlace = holder->FindBelow("ClothPos");
  co_await EndOfFrame();
  // Pushed off again in the same frame: it is already on its way home.
  if (!from || !piece || !piece->placed) co_return;
  piece->ReturnDefault_OrderInLayer();
  piece->ReturnDefault_SortingLayer();
  // The drop target's own wearer comes first; the character being dressed stands in when the
  // target is null or has no EntityPlayer.
  Ref<EntityPlayer> wearer = to ? to->Get<EntityPlayer>() : nullptr;
  if (!wearer && currentActivePlayer) wearer = currentActivePlayer->Get<EntityPlayer>();
  if (wearer) wearer->PlaceCorrectEntity(from->Get<Entity>());
}

Steps Scene7::MoveBack(Ref<SceneObject> objectToMove) {
  const Ref<DragGame_Child> piece = objectToMove->Get<DragGame_Child>();
  // A garment that leaves while it still glides on must stop gliding, and its wearer show its own outfit meanwhile.
  if (const Ref<Entity> garment = objectToMove->Get<Entity>()) {
    for (const Ref<EntityPlayer>& wearer : FindComponents<EntityPlayer>()) wearer->TakeOff(garment);
  }
  if (!piece) co_return;
  // Clearing placed also stops a MoveToCorrectPlace that is still waiting for the end of its
  // frame.
  piece->placed = false;
  piece->busyBack = true;
  // Asked afresh on each pass, because the place hangs below a hanger that may move with the rail
  // while the garment flies.
  const auto home = [piece] { return piece->defaultPlace ? piece->defaultPlace->xy() : piece->defaultPosition; };
  do {
    if (!objectToMove || !piece) co_return;
    // Covers a share of the remaining way each frame: at 60 frames a second 5/60, about 8%. From 2
    // units away a resting home is reached, to within 0.05, after 43 frames, or about 0.7 s.
    objectToMove->set_position(Lerp(objectToMove->xy(), home(), Time::delta() * kHomeSpeed));
    co_await EndOfFrame();
    // The garment may be gone after the wait, so both references are tested again before the loop
    // condition uses them.
    if (!objectToMove || !piece) co_return;
    // It hangs straight again, once it is back below its hanger.
    if (piece->defaultParent && objectToMove->parent() == piece->defaultParent)
      objectToMove->set_local_rotation(Quat{});
  } while (Distance(objectToMove->xy(), home()) > kHomeWithin);
  piece->busyBack = false;
  // Sorting is restored last, so the garment keeps its drawing order from the drag until it is
  // home.
  piece->ReturnDefault_OrderInLayer();
  piece->ReturnDefault_SortingLayer();
}

void Scene7::EDropCorrect(Ref<DragGame_Child>, Ref<DragGame_Parent>) {
  isClickButton = isActiveHatsPanel = isActiveDressPanel = false;
  ResetClothesPosition();
  StopFingerTutorial();
  // Works because isClickButton was cleared above; the hint gives up while it is set.
  ScheduleButtonHint(kButtonHintAgain);
  SFX::Play("Zvyk zaleta", 1);
  Start(StaticParams::Say(zunaController, kPraiseLines, true));
}

void Scene7::EDropWrong(Ref<DragGame_Child>, Ref<DragGame_Parent>) {
  Log::Info("DropWrong");
  SayWrong();
}

void Scene7::DragGame_OnDropWrongNoPar() { SayWrong(); }

void Scene7::SayWrong() { Start(StaticParams::Say(zunaController, kWrongLines, true)); }

void Scene7::DragGame_OnHelperSecond() { Start(StaticParams::Say(zunaController, "zb-53")); }

// Slides both panels out, whether open or not, and leaves the panel flags alone: callers clear
// those themselves.
void Scene7::ResetClothesPosition() {
  for (const Ref<SceneObject>& panel : {dressPanel, hatsPanel}) {
    tween::Move(panel, startClothesPosition->position(), kPanelSlides);
  }
  StopFingerTutorial();
}

// Added to the height of clothesPosition when a panel opens: 1 on a wide screen, nothing on a
// middle one, 2.2 on a narrow one.
float Scene7::PanelLift() const {
  const float aspect = Screen::aspect();
  if (aspect >= kWideScreen) return 1;
  if (aspect >= kMiddleScreen) return 0;
  return kNarrowScreenPanelLift;
}

void Scene7::ShowDress() { TogglePanel(true); }

void Scene7::ShowHats() { TogglePanel(false); }

// Serves both buttons by binding references to the pressed panel's flag and to the other's, so
// writing open or otherOpen changes the members themselves.
void Scene7::TogglePanel(bool dress) {
  if (!game_) return;
  const Ref<SceneObject>& panel = dress ? dressPanel : hatsPanel;
  const Ref<SceneObject>& other = dress ? hatsPanel : dressPanel;
  bool& open = dress ? isActiveDressPanel : isActiveHatsPanel;
  bool& otherOpen = dress ? isActiveHatsPanel : isActiveDressPanel;
  if (open) {
    open = false;
    isClickButton = false;
    tween::Move(panel, startClothesPosition->position(), kPanelSlides);
    StopFingerTutorial();
    ScheduleButtonHint(kButtonHintAgain);
    return;
  }
  open = true;
  // The flags and the wish are read when the call fires, not now. If the dress panel opens and is
  // closed a second later, the call at two seconds passes false for the panel and no hand appears.
  tween::CallInRealSeconds(this, kPanelHint, {this, [this, dress] {
                                                if (dress) {
                                                  PlayFingerTutorial1(dressPos, Wish(0), isActiveDressPanel,
                                                                      isHitDress_);
                                                } else {
                                                  PlayFingerTutorial1(hatsPos, Wish(1), isActiveHatsPanel, isHitHats_);
                                                }
                                              }});
  isClickButton = true;
  otherOpen = false;
  StopFingerTutorial();
  tween::Move(other, startClothesPosition->position(), kPanelSlides);
  const Vec3 at = clothesPosition->position();
  tween::Move(panel, Vec3(at.x, at.y + PanelLift(), at.z), kPanelSlides);
}

// Decides nothing yet: PlayFingerTutorial checks the state when the time is up, so a hint that no
// longer applies is not shown.
void Scene7::ScheduleButtonHint(float seconds) {
  tween::CallInRealSeconds(this, seconds, {this, [this] { PlayFingerTutorial(); }});
}

void Scene7::StopFingerTutorial() { fingerTutorial.Stop(); }

void Scene7::PlayFinger(const Ref<SceneObject>& target, bool may_mirror) {
  if (const Ref<Zuv_Tutorials::Finger> finger = fingerTutorial.GetFinger()) {
    // The hand reaches up from the lower right; towards the right edge it would be cut off there, so it comes from
    // the left instead.
    const Ref<Camera> camera = Camera::main();
    // On a screen 1920 wide the limit is 960: a button at 1200 gets the hand from the left, one at
    // exactly 960 does not.
    const bool from_left = may_mirror && camera && target &&
                           camera->WorldToScreen(target->position()).x > Screen::size().x * kMirrorBeyond;
    // A negative x scale mirrors the hand, and the turn changes sign with it so that the tilt is
    // mirrored too.
    finger->SetScale(Vec3(from_left ? -kFingerScale : kFingerScale, kFingerScale, kFingerScale));
    finger->SetEulerAngle(from_left ? -kFingerTurn : kFingerTurn);
  }
  fingerTutorial.Play();
}

// Points to the dress button until a dress is on, then to the hat button, and to neither once both
// are on. The taps repeat until StopFingerTutorial.
void Scene7::PlayFingerTutorial() {
  if (isClickButton || !game_) return;
  StopFingerTutorial();
  Ref<SceneObject> button;
  if (!isHitDress_) {
    button = buttonToActivateDress;
  } else if (!isHitHats_) {
    button = buttonToActivateHats;
  }
  if (!button) return;
  fingerTutorial = FingerTutorial(Tap(button).SetLoops(Tween::kEndless));
  PlayFinger(button, true);
}

// Shows the hand on the wished garment and calls itself again after each pass or wait. The two
// bools are a snapshot; the repeat reads the members anew, so the chain ends once the panel is
// closed or the flag for that garment is set.
void Scene7::PlayFingerTutorial1(Ref<SceneObject> marker, Ref<Entity> wish, bool panelOpen, bool wishOn) {
  Log::Info("FingerTutorial");
  StopFingerTutorial();
  if (wishOn || !panelOpen || !wish || !marker) return;
  // The marker tells which panel is meant, so the repeat can pick the matching flags.
  const bool dress = marker == dressPos;
  // The rail drifts: the hand rides along with the garment on each pass, and while the garment hangs out of sight the
  // hand waits for it.
  const auto again = [this, marker, wish, dress] {
    PlayFingerTutorial1(marker, wish, dress ? isActiveDressPanel : isActiveHatsPanel, dress ? isHitDress_ : isHitHats_);
  };
  const auto wait_for_it = [this, again] { tween::CallInRealSeconds(this, kHintWaits, {this, again}); };
  if (!InSight(*wish)) {
    wait_for_it();
    return;
  }
  // The marker is set on the garment anew for each pass, since the rail may have moved it since
  // the last.
  marker->set_position(wish->object().position());
  const Ref<SceneObject> garment = &wish->object();
  fingerTutorial = controlIsHard ? FingerTutorial(Swipe(marker, Directions::Left, 0).SetParent(garment))
                                 : FingerTutorial(Tap(marker).SetParent(garment));
  fingerTutorial.OnComplete({this, again});
  // A garment that wraps round to the rail's other end mid-pass takes the hand out of sight with it.
  fingerTutorial.OnUpdate({this, [this, wish, wait_for_it] {
                             if (InSight(*wish)) return;
                             StopFingerTutorial();
                             wait_for_it();
                           }});
  // A swipe shows the way to the dressing spot, on the left: a mirrored hand would swipe the other way.
  PlayFinger(marker, !controlIsHard);
}

// With borders at -4 and 4, a garment at 4.3 is in sight and one at 4.5 is not. If either border
// is missing, everything counts as in sight.
bool Scene7::InSight(const Entity& garment) const {
  const Ref<SceneObject> left = FindObject("BorderPosLeft"), right = FindObject("BorderPosRight");
  const float x = garment.object().xy().x;
  return !left || !right || (x >= left->xy().x - kHintMargin && x <= right->xy().x + kHintMargin);
}

// Draws Zuna's wishes again on a key press. Her list is emptied and all reservations are lifted
// before the new draw, and the cloud is then set to her, whoever's turn it is.
void Scene7::DebugRedraw() {
  Log::Info("KeyCode.C");
  const Ref<EntityController> organiser = EntityController::instance();
  if (!organiser) return;
  if (const Ref<EntityPlayer> girl = zunaController->Get<EntityPlayer>()) girl->list_MyWantedEntities.clear();
  for (const Ref<Entity>& garment : organiser->list_allEntities) {
    if (garment) garment->reserved = false;
  }
  organiser->SetWantedEntities();
  organiser->CloudSetWantedEntity(zunaController);
}
