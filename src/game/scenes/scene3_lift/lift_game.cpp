/*
 * Runs four lift rides one after another. Process starts a SmallGame for each group and waits on
 * isGame. In a ride the speaker asks for a floor, the camera closes in on the buttons, and
 * SmallGame sleeps until OnFrame, through OnButtonPressed, sets isChoiceDone; then the lift
 * climbs, the doors open and the group walks out. targetHit holds the floor of the present ride,
 * while currentFloor carries over to the next. Hints and depth sorting run beside this as steps of
 * their own.
 */
#include "game/scenes/scene3_lift/lift_game.h"

#include "game/scenes/scene3_lift/lift_button.h"

namespace {

// Each view holds this far either side of its middle, growing where the screen is narrow: the whole cab from the
// father to the driver, or the buttons with the thought cloud and the face of the boy who thinks it.
constexpr float kCameraRate = 4;
constexpr Vec2 kWholeLift{0, 0};
constexpr float kWholeLiftSize = 5, kWholeLiftHalfWidth = 7.7f;
constexpr Vec2 kButtonPanel{1.85f, 2.35f};
constexpr float kButtonPanelSize = 2, kButtonPanelHalfWidth = 3.15f;
// The buttons can be pressed only once the camera is most of the way to the panel: from the whole cab they are too
// small for a finger. By then they are over 100 pixels at 1280x720.
constexpr float kPanelComingSeconds = 0.5f;

constexpr float kSortingSeconds = 0.35f;
constexpr float kFirstHintSeconds = 3, kHintSeconds = 5;
constexpr float kBeforeRideSeconds = 2, kFloorSeconds = 1.5f;
constexpr float kDoorsOpeningSeconds = 0.4f, kDoorsOpenSeconds = 2.5f, kDoorsClosingSeconds = 2.5f;
constexpr float kLeavingScale = 0.6f;
// Between one who leaves and the next: at 2.6 units a second, about a body's width.
constexpr float kLeavingGapSeconds = 0.35f;

const std::vector<std::string> kPraise{"zb-41", "zb-42", "zb-43", "zb-44", "zb-45", "zb-46", "zb-47"};
const std::vector<std::string> kConsolation{"zb-38", "zb-40", "zb-48", "zb-49", "zb-50", "zb-51"};

}  // namespace

void Scene3_LiftGame::Describe(Schema<Scene3_LiftGame>& schema) {
  schema.Field("zunaController", &Scene3_LiftGame::zunaController).Required();
  schema.Field("marvikController", &Scene3_LiftGame::marvikController).Required();
  schema.Field("mamaController", &Scene3_LiftGame::mamaController).Required();
  schema.Field("papaController", &Scene3_LiftGame::papaController).Required();
  schema.Field("Jiraffe_mama", &Scene3_LiftGame::Jiraffe_mama).Required();
  schema.Field("Jiraffe_son", &Scene3_LiftGame::Jiraffe_son).Required();
  schema.Field("Leo_grandpa", &Scene3_LiftGame::Leo_grandpa).Required();
  schema.Field("Leo_sonController", &Scene3_LiftGame::Leo_sonController).Required();
  schema.Field("Dog_grandmaController", &Scene3_LiftGame::Dog_grandmaController).Required();
  schema.Field("Dog_grandpaController", &Scene3_LiftGame::Dog_grandpaController).Required();
  schema.Field("Dog_sonController", &Scene3_LiftGame::Dog_sonController).Required();
  schema.Field("Pig_grandpaController", &Scene3_LiftGame::Pig_grandpaController).Required();
  schema.Field("textCurrentFloorNumber", &Scene3_LiftGame::textCurrentFloorNumber).Required();
  schema.Field("animLift", &Scene3_LiftGame::animLift).Required();
  schema.Field("cloud", &Scene3_LiftGame::cloud).Required();
  schema.Field("textNumber", &Scene3_LiftGame::textNumber).Required();
}

void Scene3_LiftGame::OnCreated() {
  list_LiftButtonsParams = FindComponents<Scene3_Lift_OnButtons>(Among::All);
  // The digits draw above the panel.
  const int panel = RequireObject("LiftGame_1", Among::All)->Get<SpriteView>()->order();
  for (const Ref<WorldText>& digits : RequireObject("ButtonsPanel", Among::All)->GetAllBelow<WorldText>(Among::All)) {
    digits->set_order(panel + 1);
  }
  // Needs the button list filled above. The buttons stay dead until SmallGame has brought the
  // camera near them.
  SetButtonsLive(false);
}

void Scene3_LiftGame::OnFirstFrame() {
  list_LayerElements = FindComponents<LayerWorker>(Among::All);
  Start(LayerWork());
  Start(Process());
}

// Never ends: passengers change height as they walk, so their drawing order has to be worked out
// again and again.
Steps Scene3_LiftGame::LayerWork() {
  for (;;) {
    LayerController::SortByHeight(list_LayerElements);
    co_await Seconds(kSortingSeconds);
  }
}

// The targets must rise from ride to ride, starting above floor 1, because the lift only counts
// upwards.
Steps Scene3_LiftGame::Process() {
  CameraController::instance()->EaseToHold(kWholeLift, kWholeLiftSize, kWholeLiftHalfWidth, kCameraRate);
  ShowFloor(true);

  // SmallGame marks the ride as begun in its first step, which runs at once.
  Start(SmallGame(Jiraffe_mama, 3, {Jiraffe_mama, Jiraffe_son}));
  // If isGame were not yet true here, this wait would pass at once and the next ride would start
  // on top of this one.
  co_await While([this] { return isGame; });
  Start(SmallGame(Leo_grandpa, 5, {Leo_grandpa, Leo_sonController}));
  co_await While([this] { return isGame; });
  Start(SmallGame(Dog_sonController, 7, {Dog_grandmaController, Dog_grandpaController, Dog_sonController}));
  co_await While([this] { return isGame; });
  Start(SmallGame(zunaController, 11, {zunaController, mamaController, papaController, marvikController}));
  co_await While([this] { return isGame; });

  co_await NextFrame();
  TakePhoto(Scenes::Scene3, Scenes::Scene5);
}

// The passengers come by value because these steps outlive the call: a reference to the caller's
// temporary list would dangle after the first wait.
Steps Scene3_LiftGame::SmallGame(Ref<PlayerController> speaker, int target,
                                 std::vector<Ref<PlayerController>> passengers) {
  isGame = true;
  isChoiceDone = false;
  targetHit = target;
  // targetHit has to be set first, since the search goes by it. Each target needs a button of that
  // number, as the result is used directly.
  const Ref<Scene3_Lift_OnButtons> button = GetCurrentButton();
  ShowFloor(false);
  ChangeDecoration();
  co_await Line(Pig_grandpaController, "m-8");
  co_await Line(speaker, button->phrase);

  // Choosing.
  ShowCloud();
  CameraController::instance()->EaseToHold(kButtonPanel, kButtonPanelSize, kButtonPanelHalfWidth, kCameraRate);
  Get<Animator>()->set_root_motion(true);
  Start(HintLater(button));
  co_await Seconds(kPanelComingSeconds);
  SetButtonsLive(true);
  // A wrong press leaves the flag false, so the child can try as often as needed.
  co_await Until([this] { return isChoiceDone; });

  // OnFrame checks isGame but not isChoiceDone, so it is the disabled colliders that keep later
  // presses from counting during the ride.
  SetButtonsLive(false);
  HideCloud();
  // The hint loop has no end of its own and would go on tapping through the ride.
  ieHelperThing.Stop();
  ShowFloor(true);
  CameraController::instance()->EaseToHold(kWholeLift, kWholeLiftSize, kWholeLiftHalfWidth, kCameraRate);
  co_await Seconds(kBeforeRideSeconds);

  // Riding, a floor at a time.
  const Ref<Animator> ride = Get<Animator>();
  ride->set_root_motion(false);
  ride->SetBool("move", true);
  co_await NextFrame();
  SoundEffectsController::Play_By_Name("lift_move");
  ride->Play("Lift_Camera_Stop");
  co_await Seconds(kFloorSeconds);
  // The test comes after the count and before the wait, so no time is lost at the goal. From floor
  // 1 to 3: 1.5 seconds, show 2, 1.5 seconds, show 3, stop. The loop ends only when the floors are
  // equal, so a target at or below the present floor would never be reached.
  for (;;) {
    ++currentFloor;
    ShowFloor(true);
    if (currentFloor == targetHit) break;
    co_await Seconds(kFloorSeconds);
  }
  SoundEffectsController::StopAnd_Play_By_Name_Once("lift_open");
  animLift->SetBool("isOpen", true);
  ride->SetTrigger("stop");
  ride->SetBool("move", false);
  co_await Seconds(kDoorsOpeningSeconds);
  co_await Seconds(kDoorsOpenSeconds);

  // The speaker's type, not the floor, decides whether these two lines are heard, and they hold
  // the group back while the doors stand open.
  if (speaker->playerType == PlayerType::zUna) {
    co_await Interrupt(speaker, "zb-117");
    co_await NextFrame();
    co_await Interrupt(Pig_grandpaController, "m-11");
  }

  // Leaving, until the first of them is out. They go in single file, the soonest at the doors first and each a little
  // after the one before: walking at one pace, no two come onto one spot.
  std::vector<Ref<PlayerController>> file = passengers;
  const Vec2 doors = RequireObject("PointLiftOut")->xy();
  // Sorts by walking time, not by distance: one who is 4 units away at speed 2 needs 2 seconds and
  // goes before one who is 3 units away at speed 1.
  std::ranges::sort(file, {}, [doors](const Ref<PlayerController>& passenger) {
    return Distance(passenger->object().xy(), doors) / passenger->walkSpeed;
  });
  for (const Ref<PlayerController>& passenger : file) {
    // The first leaves at once and each other waits for the gap, so the last of four sets off 3 x
    // 0.35 = 1.05 seconds after the first.
    if (passenger != file.front()) co_await Seconds(kLeavingGapSeconds);
    passenger->Walk("PointLiftOut", kLeavingScale);
    passenger->WalkAddQueue("PointLiftOut (1)");
    passenger->WalkAddQueue("PointLiftOut (2)");
  }
  co_await While([passengers] { return GroupWalkCheck(passengers); });

  SoundEffectsController::StopAnd_Play_By_Name_Once("lift_Close");
  animLift->SetBool("isOpen", false);
  co_await Seconds(kDoorsClosingSeconds);
  // Cleared last, because it lets Process start the next ride, which must find the doors shut.
  isGame = false;
}

Steps Scene3_LiftGame::HintLater(Ref<Scene3_Lift_OnButtons> button) {
  co_await RealSeconds(kFirstHintSeconds);
  StartHelperThing(button);
}

void Scene3_LiftGame::StartHelperThing(const Ref<Scene3_Lift_OnButtons>& button) {
  // A quick right answer does not cancel HintLater, whose handle is not kept. It still arrives
  // here, and this check stops it from starting a hint during the ride.
  if (isChoiceDone) return;
  ieHelperThing.Stop();
  ieHelperThing = Start(HelperThing(button));
}

Steps Scene3_LiftGame::HelperThing(Ref<Scene3_Lift_OnButtons> button) {
  co_await NextFrame();
  for (;;) {
    button->HelperPlayAnim();
    co_await Seconds(kHintSeconds);
  }
}

// Gives null if no button has the number, and the first in the list if several do.
Ref<Scene3_Lift_OnButtons> Scene3_LiftGame::GetCurrentButton() const {
  const auto found = std::ranges::find_if(list_LiftButtonsParams, [this](const Ref<Scene3_Lift_OnButtons>& button) {
    return button && button->number == targetHit;
  });
  return found == list_LiftButtonsParams.end() ? nullptr : *found;
}

// An empty list counts as walking too, so a ride needs at least one passenger for its wait to end.
bool Scene3_LiftGame::GroupWalkCheck(const std::vector<Ref<PlayerController>>& passengers) {
  return std::ranges::all_of(passengers, [](const Ref<PlayerController>& passenger) { return passenger->WalkCheck(); });
}

// Hides every landing before showing the new one, so the last ride's goal does not stay visible. A
// button may have no landing.
void Scene3_LiftGame::ChangeDecoration() {
  for (const Ref<Scene3_Lift_OnButtons>& button : list_LiftButtonsParams) {
    if (button->goDoorDecoration) button->goDoorDecoration->set_active(false);
  }
  const Ref<Scene3_Lift_OnButtons> current = GetCurrentButton();
  if (current && current->goDoorDecoration) current->goDoorDecoration->set_active(true);
}

void Scene3_LiftGame::ShowCloud() {
  textNumber->set_text(std::to_string(targetHit));
  cloud->set_active(true);
}

// Presses are found through physics, so switching off the collider is enough to make a button
// deaf. Buttons without a box collider are passed over.
void Scene3_LiftGame::SetButtonsLive(bool live) {
  for (const Ref<Scene3_Lift_OnButtons>& button : list_LiftButtonsParams) {
    if (const Ref<BoxCollider> collider = button->Get<BoxCollider>()) collider->set_enabled(live);
  }
}

void Scene3_LiftGame::HideCloud() { cloud->set_active(false); }

// The number is written even when it is being hidden.
void Scene3_LiftGame::ShowFloor(bool shown) {
  textCurrentFloorNumber->set_text(std::to_string(currentFloor));
  textCurrentFloorNumber->object().set_active(shown);
}

void Scene3_LiftGame::OnFrame() {
  if (!isGame || !Input::PointerWentDown()) return;
  const Ref<SceneObject> pressed = Physics::AtPointer().object();
  if (!pressed) return;
  if (const Ref<Scene3_Lift_OnButtons> button = pressed->Get<Scene3_Lift_OnButtons>()) OnButtonPressed(*button);
}

// Both voice lines run on their own, so a right press lets the ride go on without waiting for the
// praise to end.
void Scene3_LiftGame::OnButtonPressed(Scene3_Lift_OnButtons& button) {
  SFX::Play("кнопка лифта", 1);
  button.Pressed();
  if (button.number == targetHit) {
    Log::Info("correct");
    Start(StaticParams::Say(zunaController, kPraise, false));
    isChoiceDone = true;
  } else {
    Start(StaticParams::Say(zunaController, kConsolation, false));
  }
}
