/*
 * Lines up a random choice of doors and runs the visits to them as one long sequence, from the
 * fade-in to the photo. PlaceDoors fills the queue first; Process then walks to each door in it,
 * waits until it is opened and answered, and for most residents waits for a thing from the
 * trolley. The waits rest on flags: a tap or the Helper sequence lowers gameGoing, the right thing
 * lowers isSmallGamePig, and the door's event raises isDoorActionsEnded. countDoor goes up when a
 * door is opened and doorsPassed when its visit is over, and both index the same queue.
 */
#include "game/scenes/scene5/corridor.h"

#include <map>

#include "engine/graphics/camera.h"
#include "game/toolkit/thought_cloud.h"

namespace {

constexpr int kFewestResidents = 2, kMostResidents = 3;
// Where the doors that are not visited go.
constexpr int kAwaySlot = -200;
constexpr float kWalkDistance = 100;
// The rate is given to the camera and also used in WalkToTheDoor to work out how far ahead to aim,
// so both must go on using the same number.
constexpr float kWalkCameraSize = 6, kTrolleyCameraSize = 5.8f, kCameraSpeed = 3;
// Near enough to the walk's view, in place and in size, for the walk to set off.
constexpr float kViewSettled = 0.05f;
// On a narrow screen the walk is drawn back to show this much either side of the porter's follow point: the family
// behind him and his trolley before him.
constexpr float kWalkHalfWidth = 10.2f;
constexpr float kAfterDoorSeconds = 2;
constexpr float kHintSeconds = 5;
constexpr float kCloudsAwaySeconds = 0.82f;
constexpr float kThingFingerScale = 0.8f;

// A view of this size shows size * aspect to either side. At 16:9 the width needs 10.2 / 1.78 =
// 5.7, so the size stays 6; at 4:3 it needs 10.2 / 1.33, about 7.65, and the view is drawn back.
float WalkCameraSize() { return std::max(kWalkCameraSize, kWalkHalfWidth / Screen::aspect()); }

const std::vector<std::string> kPraise{"zb-13", "zb-14", "zb-15", "zb-21", "zb-41", "zb-42", "zb-43"};
const std::vector<std::string> kNotThat{"zb-16", "zb-17", "zb-18"};

// 0 to count - 1, each given a key by the dice and sorted by it.
std::vector<int> Shuffled(int count, Dice& dice) {
  std::vector<std::pair<uint64_t, int>> keyed;
  for (int index = 0; index < count; ++index) keyed.emplace_back(dice.Next(), index);
  // Equal keys keep their index order. A count of zero or less gives an empty order.
  std::ranges::stable_sort(keyed, {}, &std::pair<uint64_t, int>::first);
  std::vector<int> order;
  for (const auto& [key, index] : keyed) order.push_back(index);
  return order;
}

// The door sits somewhere inside its prop, so the topmost object is moved, and the wall, sign and
// resident go with it.
void MoveRootX(Scene5_Door& door, float x) {
  SceneObject& root = door.root();
  root.set_position(Vec3(x, root.position().y, root.position().z));
}

}  // namespace

void Scene5::Describe(Schema<Scene5>& schema) {
  schema.Field("templateDoorSizeX", &Scene5::templateDoorSizeX);
  schema.Field("zeroDoorPos", &Scene5::zeroDoorPos);
  schema.Field("list_Scene5_PodnosParams", &Scene5::list_Scene5_PodnosParams).Required();
  schema.Field("cloud", &Scene5::cloud).Required();
  schema.Field("cloudPos", &Scene5::cloudPos).Required();
  schema.Field("cloudEntityPos", &Scene5::cloudEntityPos).Required();
  schema.Field("gyria", &Scene5::gyria).Required();
  schema.Field("towel", &Scene5::towel).Required();
  schema.Field("letter", &Scene5::letter).Required();
  schema.Field("notes", &Scene5::notes).Required();
  schema.Field("crab", &Scene5::crab).Required();
  schema.Field("bottle", &Scene5::bottle).Required();
}

// Doors reach the scene through instance(), so it is set before any of them can be opened.
void Scene5::OnCreated() {
  *instance_ = *this;
  FindFamily();
  pigController = Require<PlayerController>("Pig_papa");
  followPointPig = RequireObject("FollowPointPig");
  telegaTargetPos = RequireObject("TelegaTargetPos");
  animTelega_ = Require<Animator>("Telega_");
  Scene5_Door::OnFinished += {this, &Scene5::OnFinishAction};
}

// The event is static and outlives the scene, so the handler has to be taken off here, or the
// event would call into a scene that is gone.
void Scene5::OnDestroyed() { Scene5_Door::OnFinished -= {this, &Scene5::OnFinishAction}; }

void Scene5::OnFinishAction(bool value) {
  isDoorActionsEnded = value;
  Log::Info("Message");
}

void Scene5::OnFirstFrame() {
  // Process reads the queue by index, so the doors are placed before it starts.
  PlaceDoors();
  for (const auto& [who, state] : {std::pair{zunaController, "bag_idle_zUna"},
                                   {marvikController, "bag_idle_marvik"},
                                   {mamaController, "bag_idle_mama"},
                                   {papaController, "bag_idle_papa"}}) {
    who->animPlayer()->Play(state);
  }
  for (const auto& [name, offset] :
       {std::pair{"Brulo_mama", 40}, {"Brulo_papa", 20}, {"Zuna", 80}, {"Marvik", 60}, {"Pig_papa", 100}}) {
    StaticParams::SetOrderInLayer(name, offset);
  }
  Start(Process());
  std::string residents;
  for (const std::string& each : resident) residents += each + " ";
  Log::Info("RES = {}", residents);
}

// Fills slots from left to right, each with the first unused door of the shuffled order that suits
// it. With 2 residents and the default spacing, slots 0 and 1 stand at x = 5 and 10 with numbers 1
// and 2, the family's door takes slot 2 at x = 15 with number 3, and the rest go to 5 - 1000 =
// -995.
void Scene5::PlaceDoors() {
  Dice dice;
  targetDoorsCountInScene = dice.Int(kFewestResidents, kMostResidents + 1);
  pigController->animPlayer()->SetBool("Push", true);
  Log::Info("{}", targetDoorsCountInScene);

  // The last thing is left out of the draw, and so is never wanted.
  const std::vector<int> things = Shuffled(static_cast<int>(list_Scene5_PodnosParams.size()) - 1, dice);
  std::vector<Ref<Scene5_Door>> doors = FindComponents<Scene5_Door>();
  const std::vector<int> order = Shuffled(static_cast<int>(doors.size()), dice);

  const int count = targetDoorsCountInScene;
  const auto x = [this](int slot) { return zeroDoorPos + templateDoorSizeX * static_cast<float>(slot); };
  for (int slot = 0; slot < static_cast<int>(doors.size()); ++slot) {
    for (const int index : order) {
      Scene5_Door& door = *doors[index];
      if (door.isUsed) continue;
      if (door.thisDoorType == DoorType::brulo) {
        // The family's door waits for the slot just after the residents', which makes it the last
        // in the queue.
        if (slot != count) continue;
        door.isUsed = true;
        door.SetRoomNumber(count + 1);
        list_doorsQueue.push_back(door);
        MoveRootX(door, x(count));
        break;
      }
      if (slot == count) continue;
      // There is no break here: the first slot past the family's sends all the doors still unused
      // away in one pass.
      if (slot > count) {
        door.isUsed = true;
        MoveRootX(door, x(kAwaySlot));
        continue;
      }
      door.isUsed = true;
      door.SetRoomNumber(slot + 1);
      list_doorsQueue.push_back(door);
      MoveRootX(door, x(slot));
      // The shuffle has no repeats, so no two residents want the same thing. As the spare is left
      // out, 3 residents need a list of at least 4 things, or at() throws.
      door.myWantedThing = list_Scene5_PodnosParams.at(things.at(slot));
      resident.emplace_back(EnumName(door.thisDoorType));
      break;
    }
  }
}

std::vector<Ref<PlayerController>> Scene5::walkers() const {
  return {papaController, marvikController, mamaController, zunaController, pigController};
}

// Each pass of the loop is one visit: walk, wait for the door, wait for its answer, then a closing
// line or the trolley game. Later steps count on the flags being set in this order.
Steps Scene5::Process() {
  animTelega_->set_enabled(false);
  HideClouds();
  co_await FadeIn();

  const Ref<CameraController> camera = CameraController::instance();
  camera->AllowMove(true);
  camera->SetScale(WalkCameraSize());
  camera->SetSpeedMove(kCameraSpeed);
  camera->SetSpeedScale(kCameraSpeed);
  camera->SetTarget(followPointPig);
  co_await Interrupt(pigController, "m-12");
  co_await Line(zunaController, "zb-23");

  for (;;) {
    // The queue holds the residents and then the family's door, so the scene must have one door of
    // that type, or at() throws on the last visit.
    const Ref<Scene5_Door> door = list_doorsQueue.at(doorsPassed);
    co_await WalkToTheDoor(door);

    // Arrival.
    for (const Ref<PlayerController>& walker : walkers()) walker->WalkStop(WalkDirection::right);
    animTelega_->set_enabled(false);
    // Raised only on arrival, because OnFrame takes taps on doors for as long as it is up.
    gameGoing = true;
    StartHelper(door);
    co_await While([this] { return gameGoing; });
    co_await Seconds(kAfterDoorSeconds);
    // The answer may end before or after the pause above. The flag stays up once raised, so
    // neither order loses it.
    co_await Until([this] { return isDoorActionsEnded; });

    switch (door->thisDoorType) {
      case DoorType::brulo:
        co_await Interrupt(pigController, "m-22");
        break;
      case DoorType::reserved:
        co_await Interrupt(pigController, "m-20");
        break;
      default: {
        camera->SetTarget(telegaTargetPos);
        camera->SetScale(kTrolleyCameraSize);
        // Things can be tapped from here on, while the porter still speaks. If the right one is
        // tapped early, the wait at the end passes at once, and StopHelperThing below ends the
        // hints begun in between.
        isSmallGamePig = true;
        const Ref<SceneObject> thing = door->myWantedThing.goSceneThing;
        delayTutor.Stop();
        delayTutor = Start(ThingFingerLater(thing));
        Log::Info("{} {}", thing->xy().x, thing->xy().y);
        co_await Interrupt(pigController, "m-23");
        co_await Interrupt(pigController, door->myWantedThing.phrase);
        StartHelperThing(thing);
        ShowCloud();
        co_await While([this] { return isSmallGamePig; });
      }
    }

    StopHelperThing();
    ++doorsPassed;
    if (doorsPassed < targetDoorsCountInScene) StartHelper(list_doorsQueue.at(doorsPassed));
    // The family's door has the index targetDoorsCountInScene, so with 2 residents the loop ends
    // once 3 visits are over.
    if (doorsPassed == targetDoorsCountInScene + 1) break;
  }

  StopHelper();
  co_await Celebrate();
  Log::Info("Game ENDED!");
  TakePhoto(Scenes::Scene5, Scenes::Scene6);
}

Steps Scene5::WalkToTheDoor(Ref<Scene5_Door> door) {
  // Lowered before the walk, so that the end of the last door's answer does not count for the next
  // one.
  isDoorActionsEnded = false;
  HideClouds();
  // Back from the trolley to the walk's view before the first step, so that the family is in it all the way.
  const Ref<CameraController> camera = CameraController::instance();
  const Ref<Camera> view = camera->Get<Camera>();
  // Nobody moves until the camera has settled both in place and in size; either one alone does not
  // end the wait.
  for (;;) {
    // Asked again each frame, as the walk does: the screen may turn meanwhile.
    camera->SetTarget(followPointPig);
    camera->SetScale(WalkCameraSize());
    if (Distance(camera->object().xy(), followPointPig->xy()) < kViewSettled &&
        std::abs(view->size() - WalkCameraSize()) < kViewSettled)
      break;
    co_await NextFrame();
  }

  animTelega_->set_enabled(true);
  for (const Ref<PlayerController>& member : family()) member->WalkSetWalkAnimType(WalkAnimType::BagWalk);
  for (const Ref<PlayerController>& walker : walkers()) walker->Walk(kWalkDistance);
  // The view eases towards its target, and so trails a moving one by its speed over the camera's rate: aimed that far
  // ahead, it keeps the porter's follow point in the middle, and his trolley whole.
  Vec2 last = followPointPig->xy();
  // The girl's position decides the arrival, not the porter's, who walks ahead of her. Process
  // stops the walkers once this returns.
  while (zunaController->object().xy().x < door->object().xy().x) {
    const Vec2 now = followPointPig->xy();
    // At 2 units a second and frames of 0.02 s, the point moves 0.04 and the lead is 0.04 / (0.02
    // * 3), about 0.67. A frame with no time passed gets no lead, which avoids a division by zero.
    const Vec2 lead = Time::delta() > 0 ? (now - last) / (Time::delta() * kCameraSpeed) : Vec2(0);
    last = now;
    camera->SetTarget(now + lead);
    camera->SetScale(WalkCameraSize());
    co_await NextFrame();
  }
  camera->SetTarget(followPointPig);
}

void Scene5::StartHelper(const Ref<Scene5_Door>& door) {
  StopHelper();
  ieHelper = Start(Helper(door));
}

void Scene5::StopHelper() { ieHelper.Stop(); }

// Hints grow stronger while the door stays shut: the nameboard pulses at once, a finger and a
// spoken line come after 5 seconds, and after 10 the door is opened for the child.
Steps Scene5::Helper(Ref<Scene5_Door> door) {
  co_await NextFrame();
  if (door->isClichOnDoorDone) co_return;
  list_doorsQueue.at(countDoor)->NameboarsScaling(true);
  co_await Seconds(kHintSeconds);
  if (door->isClichOnDoorDone) co_return;
  door->PlayFingerTutorial();
  Log::Info("Helper");
  // Started and not awaited, so the next 5 seconds run from the start of the line, and stopping
  // the helper does not stop the line.
  Start(HintLine());
  co_await Seconds(kHintSeconds);
  if (door->isClichOnDoorDone) co_return;
  // Action stops this very sequence, which still finishes the step.
  Scene5_Door& opened = *list_doorsQueue.at(countDoor);
  // Nothing may be awaited after this call, as a stopped sequence is not resumed. The steps below
  // match those of OnDoorTapped, so that Process cannot tell who opened the door.
  opened.Action(zunaController);
  opened.NameboarsScaling(false);
  gameGoing = false;
  ++countDoor;
}

Steps Scene5::HintLine() {
  SoundEffectsController::StopAll();
  co_await Line(zunaController, "zb-24");
}

void Scene5::OnFrame() {
  if (!Input::PointerWentDown()) return;
  if (gameGoing) {
    const Ref<SceneObject> hit = Physics::AtPointer().object();
    if (const Ref<Scene5_Door> door = hit ? hit->Get<Scene5_Door>() : nullptr) OnDoorTapped(*door);
  }
  if (isSmallGamePig) {
    if (const Ref<SceneObject> hit = Physics::AtPointer().object()) OnThingTapped(*hit);
  }
}

void Scene5::OnDoorTapped(Scene5_Door& door) {
  SFX::Play("Кнопка нажималка", 1);
  door.Action(zunaController);
  gameGoing = false;
  ++countDoor;
}

// A wrong thing gets a consoling line and leaves the wait and the hints running. doorsPassed goes
// up only after the wait, so currentDoor is still the door just opened.
void Scene5::OnThingTapped(const SceneObject& thing) {
  Scene5_Door& door = currentDoor();
  if (thing.name() != door.myWantedThing.thingName) {
    // A thing that is not wanted shakes its head.
    if (const Ref<Animator> animator = thing.Get<Animator>(); animator && animator->HasState("ThingsNo")) {
      animator->Play("ThingsNo");
    }
    Start(StaticParams::Say(zunaController, kNotThat, false));
    return;
  }
  SFX::Play("Zvyk zaleta", 1);
  Log::Info("CORRECT CHOICE");
  // The hint goes before GetThing, as it would go on playing an animation on the thing that is
  // about to fly.
  StopHelperThing();
  HideClouds();
  Start(StaticParams::Say(zunaController, kPraise, false));
  door.GetThing();
  isSmallGamePig = false;
}

Steps Scene5::ThingFingerLater(Ref<SceneObject> thing) {
  co_await RealSeconds(kHintSeconds);
  fingerTutorial = FingerTutorial(Tap(thing).SetLoops(Tween::kEndless));
  if (const Ref<Zuv_Tutorials::Finger> finger = fingerTutorial.GetFinger()) finger->SetScale(kThingFingerScale);
  fingerTutorial.Play();
}

void Scene5::StartHelperThing(const Ref<SceneObject>& thing) {
  ieHelperThing.Stop();
  thingHintStarted_ = true;
  ieHelperThing = Start(HelperThing(thing));
}

// Repeats the thing's animation every 5 seconds until StopHelperThing ends it. Every thing that
// can be wanted needs an Animator.
Steps Scene5::HelperThing(Ref<SceneObject> thing) {
  co_await NextFrame();
  for (;;) {
    thing->Get<Animator>()->Play("ThingsHelper");
    Log::Info("ThingsHelper");
    co_await Seconds(kHintSeconds);
  }
}

// Does nothing until StartHelperThing has run once in this scene. After that it may be called
// repeatedly, and Process calls it after every kind of door.
void Scene5::StopHelperThing() {
  if (!thingHintStarted_) return;
  delayTutor.Stop();
  fingerTutorial.Stop();
  Log::Info("STOP_FINGER");
  ieHelperThing.Stop();
}

void Scene5::ShowCloud() {
  const std::map<std::string, Ref<SceneObject>, std::less<>> pictures{
      {"Girya", gyria}, {"Towel", towel}, {"Letter", letter}, {"Notes", notes}, {"Crab", crab}, {"Bottle", bottle}};
  const auto found = pictures.find(currentDoor().myWantedThing.goSceneThing->name());
  // A thing without a picture gets no cloud, and its other hints still run.
  if (found == pictures.end()) return;
  // A hiding still on its way would otherwise switch the new cloud off when its delay ends.
  cloudsAway.Stop();
  cloud->set_position(cloudPos->position());
  const Ref<SceneObject>& picture = found->second;
  // The picture stands in the cloud at the size that it has once the cloud is open, and grows with the cloud. It stays
  // in the cloud once put there, so its size there is worked out once.
  if (picture->parent() != cloudEntityPos) {
    // A picture of scale 0.6 in a cloud of scale 1.5 gets 0.6 / 1.5 = 0.4, which the cloud brings
    // back to 0.6. A cloud of scale 0 leaves the picture's own scale.
    const float open_scale = cloud->scale().x;
    picture->set_parent(cloudEntityPos, Keep::Local);
    picture->set_local_position(Vec3{});
    picture->set_local_scale(picture->local_scale().x / (open_scale != 0 ? open_scale : 1));
  }
  cloud->set_active(true);
  pictureWithThePuff.Stop();
  pictureWithThePuff = Start(ShowWithThePuff(picture));
}

// The picture comes in the frame in which the puff shows, so that the cloud never shows empty.
Steps Scene5::ShowWithThePuff(Ref<SceneObject> picture) {
  co_await UntilThePuffShows(cloud);
  picture->set_active(true);
}

// The cloud goes after a delay of 0.82 seconds, and a second call begins the delay again.
void Scene5::HideClouds() {
  cloudsAway.Stop();
  cloudsAway = Start(CloudsAway());
}

Steps Scene5::CloudsAway() {
  co_await RealSeconds(kCloudsAwaySeconds);
  // Stopped before the pictures are switched off, or a sequence still waiting for the puff could
  // switch one on again.
  pictureWithThePuff.Stop();
  for (const Ref<SceneObject>& each : {cloud, gyria, towel, letter, notes, crab, bottle}) each->set_active(false);
}
