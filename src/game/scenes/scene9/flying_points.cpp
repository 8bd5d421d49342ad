/*
 * Carries one trick's points across the screen and then removes them. A fresh copy stands still
 * until SetPoints gives it a target; from then on OnFrame moves it closer, shrinks it near the
 * goal and destroys it.
 */
#include "game/scenes/scene9/flying_points.h"

#include "engine/graphics/world_text.h"

namespace {

constexpr int kTextOrder = 200;
constexpr float kFlightRate = 5, kShrinkRate = 4, kShrinkWithin = 0.5f, kGoneScale = 0.05f;

}  // namespace

void Scene10_Text::Describe(Schema<Scene10_Text>& /*schema*/) {}

void Scene10_Text::OnCreated() {
  curTextMesh = object().GetBelow<WorldText>(Among::All);
  if (curTextMesh) curTextMesh->set_order(kTextOrder);
}

void Scene10_Text::SetPoints(float points, const Ref<SceneObject>& parent, const Ref<SceneObject>& to) {
  currentPoints = points;
  if (curTextMesh) curTextMesh->set_text(fmt::format("{}", static_cast<int>(points)));
  object().set_parent(parent);
  target = to;
}

void Scene10_Text::OnFrame() {
  if (!target) return;
  // Each frame covers a share of the remaining way, about a twelfth at 60 frames a second. The
  // text slows as it nears and need not arrive exactly, so nearness starts the shrinking.
  object().set_position(Lerp(object().xy(), target->xy(), kFlightRate * Time::delta()));
  if (Distance(object().xy(), target->xy()) >= kShrinkWithin) return;
  const Vec3 scale = object().local_scale();
  // Only x and y shrink. From a scale of 1 it takes about 0.75 seconds to fall below kGoneScale; a
  // pure Lerp would not reach zero, hence that threshold.
  const Vec2 smaller = Lerp(Vec2(scale), Vec2(0), kShrinkRate * Time::delta());
  object().set_local_scale(Vec3(smaller, scale.z));
  if (smaller.x < kGoneScale) Destroy(object());
}
