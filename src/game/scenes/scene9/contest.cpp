/*
 * Sets up the contest, runs the family's jumps one after the other and closes with the podium.
 * OnCreated finds the parts, OnFirstFrame starts Process, and Process awaits a JumpGame for each
 * member before Podium. Meanwhile OnFrame sends clouds and, while a flight allows it, reads the
 * swipes. The jumps share the fields for the current jumper, trick and arrow, so they must never
 * overlap.
 */
#include "game/scenes/scene9/contest.h"

#include "engine/graphics/world_text.h"
#include "engine/physics/water.h"
#include "game/prelude.h"
#include "game/scenes/clothing/clothing.h"
#include "game/scenes/scene9/podium.h"

namespace {

constexpr int kLowestPoints = 10, kHighestPoints = 19;
constexpr int kWaterSurfaceOrder = 100, kWaterLowerOrder = 1;
constexpr int kPodiumTextOrder = 10;
constexpr float kBeforePodiumLine = 2, kWinnerJoySeconds = 1.5f, kCheerSeconds = 2.5f, kBeforePhoto = 0.3f;
constexpr size_t kTricksNeeded = 5;

// The fallback for a winner outside the family is an empty string, on which Podium leaves the line
// out.
std::string WinnerLine(PlayerType winner) {
  return ForFamily<std::string>(winner, {"zb-77", "zb-76", "zb-75", "zb-74"}, std::string{});
}

}  // namespace

// The template and the arrow are used without a test and so are required; scorePanel is tested
// wherever it is used.
void Scene10::Describe(Schema<Scene10>& schema) {
  schema.Field("list_Tricks", &Scene10::list_Tricks);
  schema.Field("cloudsTemplate", &Scene10::cloudsTemplate).Required();
  schema.Field("arrow", &Scene10::arrow).Required();
  schema.Field("scorePanel", &Scene10::scorePanel);
  schema.Field("immediateSpawnPos", &Scene10::immediateSpawnPos);
  schema.Field("defaultSpawnPos", &Scene10::defaultSpawnPos);
  schema.Field("timeSpawnClouds", &Scene10::timeSpawnClouds);
  schema.Field("flySpeed", &Scene10::flySpeed);
}

void Scene10::OnLoaded() {
  // The swipes read the first five.
  if (list_Tricks.size() < kTricksNeeded) throw std::invalid_argument("the contest needs five tricks or more");
}

void Scene10::OnCreated() {
  *instance_ = this;
  countDouwn = timeSpawnClouds;
  // Two copies go out at once, so there are clouds before the first countdown has run.
  SpawnClouds(immediateSpawnPos.x);
  SpawnClouds(defaultSpawnPos.x);
  FindFamily();
  TextPoints = Require<WorldText>("TextPoints", Among::All);
  trTutorialPoint = RequireObject("TutorialPoint");
  tTrampPointToAnimTramp = RequireObject("TrampPointToAnimTramp");
  trPointDive = RequireObject("PointDive");
  trPierEnd = RequireObject("PierEnd");
  animTramplin = Require<Animator>("Doska");
  fingerObject = RequireObject("Finger", Among::All);
  goSourceText = Template::Load("Scene10/TextPoints");
  if (!goSourceText) throw std::runtime_error("the template Scene10/TextPoints is missing");
  // The upper bound of Random::Int is exclusive, hence the + 1: a trick is worth 10 to 19. The
  // values are drawn once, so a trick earns the same for each jumper.
  for (TrickDescription& trick : list_Tricks)
    trick.trickPoints = static_cast<float>(Random::Int(kLowestPoints, kHighestPoints + 1));
}

void Scene10::OnFirstFrame() {
  sea = FindComponent<Water>();
  for (const Ref<Water>& water : FindComponents<Water>()) {
    if (water->surface()) water->surface()->set_order(kWaterSurfaceOrder);
    if (water->lower()) water->lower()->set_order(kWaterLowerOrder);
  }
  Start(Process());
  // These orders, 20 to 80, lie between the lower water's 1 and the water surface's 100.
  SortFamily({.girl = 60, .boy = 40, .mother = 80, .father = 20});
  for (const Ref<WorldText>& text : FindComponents<WorldText>()) text->set_layer("UI");
  isTutorialNeed = false;
  finger = fingerObject->Get<Animator>();
  fingerObject->set_active(false);
  for (const Ref<PlayerController>& member : family())
    EntityPlayer::WearSaved(member, {.head = false, .hands = false, .legs = false});
}

// With timeSpawnClouds at 10, a copy goes out about every ten seconds. ReadSwipes comes before
// TrackTrick, so a trick begun in this frame is already being followed.
void Scene10::OnFrame() {
  if (countDouwn <= 0) {
    SpawnClouds(defaultSpawnPos.x);
    countDouwn = timeSpawnClouds;
  }
  countDouwn -= Time::delta();
  if (bIsSwipeEnabled) {
    ReadSwipes();
    TrackTrick();
  }
}

// The copy is activated explicitly, so the template itself may stay inactive in the scene.
void Scene10::SpawnClouds(float x) { cloudsTemplate->Copy(Vec3(x, 0, 0))->set_active(true); }

Steps Scene10::Process() {
  co_await FadeIn();
  co_await Line(zunaController, "zb-66");
  // Raised just before the first jump; Tutorial clears it, so the later jumpers run through
  // without the lesson.
  isTutorialNeed = true;
  co_await JumpGame(mamaController);
  for (const Ref<PlayerController>& jumper : {papaController, marvikController, zunaController}) {
    co_await Line(zunaController, "zb-71");
    co_await JumpGame(jumper);
  }
  co_await Podium();
}

// Works from one filtered list: `points`, `girl` and `order` are all indices into `standing` or
// parallel to it, so nothing may be added or removed once the points are collected.
Steps Scene10::Podium() {
  arrow->set_active(false);
  if (scorePanel) scorePanel->set_active(false);
  for (const Ref<PlayerController>& member : family()) {
    // After a jump a member still hangs under the floating holder that MakeHolder gave it.
    // Detaching comes before the placing below, so that the holder no longer carries the member
    // along.
    member->object().set_parent({});
    member->animPlayer()->Play("idle");
  }
  RequireObject("PedistalBase", Among::All)->set_active(true);

  // Everyone on the podium: the four of the family, and any other character who took part.
  std::vector<Ref<PlayerController>> standing = FindComponents<PlayerController>();
  std::erase_if(standing, [](const Ref<PlayerController>& each) { return !each->enabled(); });
  std::vector<float> points;
  int girl = 0;
  for (size_t i = 0; i < standing.size(); ++i) {
    points.push_back(standing[i]->points);
    if (standing[i] == zunaController) girl = static_cast<int>(i);
  }
  // Each entry is an index into `standing`, top step first. With points {30, 45, 45} and girl 2
  // the order is {2, 1, 0}, so standing[2] goes to PedistalPos_1.
  const std::vector<int> order = PodiumOrder(points, girl);
  for (size_t step = 0; step < order.size(); ++step) {
    SceneObject& member = standing[order[step]]->object();
    const Ref<SceneObject> place = FindObject(fmt::format("PedistalPos_{}", step + 1));
    // With more characters than places, the lowest ranked stay where they are.
    if (!place) continue;
    member.set_position(place->position());
    member.set_local_rotation({});
  }
  zunaController->WalkStop(WalkDirection::left);
  marvikController->WalkStop(WalkDirection::left);
  for (const Ref<PlayerController>& member : family()) member->animPlayer()->SetBool("IdleTalking", false);
  // This object carries the camera. The last jump left the game type at none, for which
  // OnLateFrame does not move the view, so the position holds.
  object().set_xy(RequireObject("Pos_Cam")->xy());
  for (size_t step = 0; step < order.size(); ++step) {
    if (const Ref<WorldText> text = Helpers::Find<WorldText>(fmt::format("TextPoints_{}", step + 1))) {
      // The fraction is cut off, as in the running points on screen.
      text->set_text(fmt::format("{}", static_cast<int>(standing[order[step]]->points)));
      text->set_order(kPodiumTextOrder);
    }
  }
  // Needs at least one enabled controller, since an empty order has no front.
  const Ref<PlayerController> winner = standing[order.front()];

  co_await Seconds(kBeforePodiumLine);
  co_await Line(zunaController, "zb-72");
  if (const std::string line = WinnerLine(winner->playerType); !line.empty()) co_await Line(zunaController, line);
  winner->animPlayer()->Play("joy");
  co_await Seconds(kWinnerJoySeconds);
  HideBanner();
  Cheer();
  StaticParams::PushEffectFireworks();
  Log::Info("--- END ---");
  // Together the two waits leave 2.8 seconds of cheering before the photo.
  co_await Seconds(kCheerSeconds);
  co_await Seconds(kBeforePhoto);
  TakePhoto(Scenes::Scene9, Scenes::Scene11);
}
