/*
 * Lends out hint hands and makes a new one only when all the others are taken. A hand is free or
 * occupied by its own flag, so the list holds both kinds, and Finger::Release is what returns one.
 */
#include "game/toolkit/hints/finger_manager.h"

#include "game/toolkit/hints/finger_utils.h"

using Zuv_Tutorials::Finger;
using Zuv_Tutorials::FingerTutorial;

namespace {

struct Pool {
  bool isInited = false;
  Ref<SceneObject> fingerTemplate;
  std::vector<Ref<Finger>> fingerList;
  std::vector<FingerTutorial> allTutorials;
};

Slot<Pool> pool;

}  // namespace

void FingerManager::Init() {
  if (pool->isInited) return;
  // Every hint needs the hand, so a broken one keeps the game from starting.
  pool->fingerTemplate = Template::FromFile(fmt::format("{}{}.yaml", Content::kResources, TEMPLATE_PATH));
  Zuv_Tutorials::FingerUtils::Init(pool->fingerTemplate->Get<Skeleton>());
  pool->isInited = true;
}

Ref<Finger> FingerManager::GetAvaliableFinger() {
  // Hands that ended with their scene leave empty references, which the loop below would otherwise
  // call into.
  std::erase_if(pool->fingerList, [](const Ref<Finger>& finger) { return !finger; });
  for (const Ref<Finger>& finger : pool->fingerList) {
    if (!finger->isAvaliable()) continue;
    finger->Occupy();
    return finger;
  }
  return CreateNewFinger();
}

Ref<Finger> FingerManager::CreateNewFinger() {
  Init();
  const Ref<Finger> finger = pool->fingerTemplate->Copy()->Get<Finger>();
  // Release hides and detaches the copy but also marks it free, so Occupy has to follow, or the
  // next caller would get the same hand.
  finger->Release();
  finger->Occupy();
  return pool->fingerList.emplace_back(finger);
}

void FingerManager::Add(FingerTutorial tutorial) { pool->allTutorials.push_back(std::move(tutorial)); }

void FingerManager::KillAll() {
  // The list is emptied before the first Stop, so a tutorial added meanwhile lands in the new list
  // and does not upset this loop.
  for (const FingerTutorial& tutorial : std::exchange(pool->allTutorials, {})) tutorial.Stop();
}
