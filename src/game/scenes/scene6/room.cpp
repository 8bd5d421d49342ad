/*
 * Plays the room as one timed sequence: the family is found on creation and given its layers on
 * the first frame, then runs in together, and one line, a cheer and the move to Scene7 follow.
 */
#include "game/scenes/scene6/room.h"

namespace {

constexpr float kOpens = 1.2f, kAfterLine = 0.5f, kCheering = 1.5f;

}  // namespace

void Scene6::OnCreated() { FindFamily(); }

void Scene6::OnFirstFrame() {
  StaticParams::SetLayer("Brulo_mama", "up2");
  StaticParams::SetLayer("Brulo_papa", "up1");
  StaticParams::SetLayer("Zuna", "up4");
  StaticParams::SetLayer("Marvik", "up5");
  StaticParams::SetOrderInLayer("Marvik", 20);
  Start(Process());
}

Steps Scene6::Process() {
  Start(StaticParams::AutoFade());
  co_await Seconds(kOpens);

  zunaController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  marvikController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  papaController->Walk("Way_PApa");
  marvikController->Walk("Way_Marvik");
  mamaController->Walk("Way_Mama");
  zunaController->Walk("Way_Zuna");
  // The four walks above are started without waiting, so they overlap; the sequence is held here
  // instead.
  co_await FamilyArrival();
  zunaController->WalkStop(WalkDirection::inverse);
  marvikController->WalkStop(WalkDirection::inverse);

  co_await StaticParams::Say(zunaController, "zb-35");
  co_await Seconds(kAfterLine);
  HideBanner();
  // The cheers run side by side too, and the 1.5 s pause below is what gives them time before the
  // scene changes.
  for (const Ref<PlayerController>& member : {papaController, zunaController, mamaController, marvikController}) {
    Start(JoyEffect(member));
  }
  co_await Seconds(kCheering);
  StaticParams::MoveOn(Scenes::Scene7);
}
