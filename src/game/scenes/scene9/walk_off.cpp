/*
 * Plays the scene as one coroutine started on the first frame, once the family is found, layered
 * and dressed. The girl's arrival sets the pace: her walk ending releases the stops, then her
 * line, the cheering and the move to the next scene.
 */
#include "game/scenes/scene9/walk_off.h"

#include "game/prelude.h"
#include "game/scenes/clothing/clothing.h"

namespace {

// Far enough that the others are still walking when the girl gets there.
constexpr float kFollowDistance = 99;

}  // namespace

void Scene9::OnCreated() { FindFamily(); }

void Scene9::OnFirstFrame() {
  // The layers and the saved clothes are set before Process starts, so the fade in reveals a
  // finished family.
  SortFamily({.girl = 40, .boy = 20, .mother = 20, .father = 40});
  for (const Ref<PlayerController>& member : family()) EntityPlayer::WearSaved(member, {});
  Start(Process());
}

Steps Scene9::Process() {
  co_await FadeIn();
  zunaController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  marvikController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  zunaController->Walk("ZunaWalkPoint");
  for (const Ref<PlayerController>& follower : {mamaController, marvikController, papaController}) {
    follower->Walk(kFollowDistance);
  }
  // Just the girl's walk is awaited. The followers may still be moving at that point, which is why
  // each of them is stopped explicitly below.
  co_await While([this] { return zunaController->WalkCheck(); });
  zunaController->WalkStop(WalkDirection::inverse);
  marvikController->WalkStop(WalkDirection::inverse);
  mamaController->WalkStop(WalkDirection::none);
  papaController->WalkStop(WalkDirection::none);
  co_await Line(zunaController, "zb-65");
  co_await Celebrate();
  StaticParams::MoveOn(Scenes::Scene10);
}
