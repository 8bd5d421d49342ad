/*
 * Keeps a dish's home slot and drawing order, runs at most one move at a time, and drives the hint
 * glow from a loop that starts on the first frame. The scene steers the glow through
 * isThisWantedFood, isHelperEnabled and currentState, which the loop reads anew at each tick.
 */
#include "game/scenes/scene8/dish.h"

#include "engine/physics/box_collider.h"

namespace {

constexpr float kHintPeriod = 0.7f;

}  // namespace

void Scene8_Food::Describe(Schema<Scene8_Food>& schema) {
  schema.Field("isHelperEnabled", &Scene8_Food::isHelperEnabled);
}

void Scene8_Food::OnCreated() {
  // The stored control is read, but the glow shows in both.
  Preferences::GetInt("controlIsHard");
  controlIsHard = false;
  if (const Ref<SceneObject> helper = object().FindBelow("Helper")) animHelper = helper->Get<Animator>();
}

void Scene8_Food::OnFirstFrame() {
  defaultPosition = object().parent();
  if (const Ref<SpriteView> sprite = Get<SpriteView>()) {
    defaultOrderInLayer = sprite->order();
    defaulsSortingLayer = std::string(sprite->layer().name());
  }
  if (!controlIsHard) Start(HintLoop());
}

// The old move is stopped before the new one starts, so two never pull the dish at once.
void Scene8_Food::Move(Steps steps) {
  StopMove();
  curMover = Start(std::move(steps));
}

void Scene8_Food::StopMove() { curMover.Stop(); }

void Scene8_Food::EnableCollider(bool enable) {
  if (const Ref<BoxCollider> collider = Get<BoxCollider>()) collider->set_enabled(enable);
}

Steps Scene8_Food::HintLoop() {
  for (;;) {
    co_await Seconds(kHintPeriod);
    // Leaves the loop for good: a dish not wanted at a tick gets no glow later, even if the flag
    // is set again.
    if (!isThisWantedFood) co_return;
    if (!animHelper) continue;
    if (!isHelperEnabled) {
      animHelper->Play("HelperNone");
      continue;
    }
    switch (currentState) {
      case FoodState::none:
        animHelper->Play("FoodHelper");
        break;
      case FoodState::onPodnos:
      case FoodState::onTablica:
        animHelper->Play("HelperNone");
        break;
      // In these states the animator is left playing whatever it last played.
      case FoodState::onHeader:
      case FoodState::onFullBusy:
        break;
    }
  }
}
