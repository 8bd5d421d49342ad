/*
 * Takes the family from the sofa to the lift in one run of steps, Process, then moves on to the
 * lift game. All four must arrive before the girl speaks and the doors open.
 */
#include "game/scenes/scene4/into_the_lift.h"

#include "game/scenes/scene3/lobby_layers.h"

namespace {

constexpr float kGrownUpInside = 0.75f, kFatherInside = 0.55f, kChildInside = 0.75f;
constexpr float kAfterMother = 0.5f, kAfterFather = 0.5f, kAfterGirl = 0.3f, kDoorsClose = 0.7f;
// The lift's doors and the wall round them, once the family is in.
constexpr int kLiftAbove = 100;

}  // namespace

void Scene4_End::Describe(Schema<Scene4_End>&) {}

void Scene4_End::OnCreated() {
  FindFamily();
  lift = Require<Animator>("Lift");
}

void Scene4_End::OnFirstFrame() {
  SortLobby();
  Start(Process());
}

Steps Scene4_End::Process() {
  // The seated poses are set before the fade, so the children are already sitting when the picture
  // appears.
  marvikController->WalkStop(WalkDirection::left);
  zunaController->animPlayer()->Play("idle_sit");
  marvikController->animPlayer()->Play("idle_sit");
  co_await FadeIn();

  zunaController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  marvikController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  if (const Ref<Animator> own = Get<Animator>()) own->set_enabled(true);
  mamaController->Walk("WayMama");
  papaController->Walk("WayPapa");
  marvikController->Walk("WayMarvik");
  zunaController->Walk("WayZuna");
  co_await FamilyArrival();
  mamaController->WalkStop(WalkDirection::inverse);
  zunaController->WalkStop(WalkDirection::inverse);

  co_await Line(zunaController, "zb-22");

  lift->Play("Open");
  SFX::Play("Открывается дверь лифта", 1);
  // They enter one after another, setting off at 0, 0.5, 1 and 1.3 seconds.
  mamaController->Walk("WayMama1", kGrownUpInside);
  co_await Seconds(kAfterMother);
  papaController->Walk("WayPapa1", kFatherInside);
  co_await Seconds(kAfterFather);
  zunaController->Walk("WayZuna1", kChildInside);
  co_await Seconds(kAfterGirl);
  marvikController->Walk("WayMarvik1", kChildInside);

  co_await Arrival(zunaController);
  // Raised only after the girl has arrived: any sooner, the doors and wall would cover those still
  // walking in. Marvik is on up5 as well, so the order has to lift them above him.
  for (const std::string_view front : {"Lift", "Wall"}) {
    StaticParams::SetLayer(front, "up5");
    StaticParams::SetOrderInLayer(front, kLiftAbove);
  }
  lift->Play("Close");
  co_await Seconds(kDoorsClose);
  StaticParams::MoveOn(Scenes::Scene3Lift);
}
