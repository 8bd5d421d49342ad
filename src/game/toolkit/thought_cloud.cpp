/*
 * Polls the puff's alpha at each frame's end; a missing cloud, puff or sprite costs one frame.
 */
#include "game/toolkit/thought_cloud.h"

#include "engine/graphics/sprite_view.h"

Steps UntilThePuffShows(Ref<SceneObject> cloud) {
  const Ref<SceneObject> puff = cloud ? cloud->FindBelow("Puff") : nullptr;
  const Ref<SpriteView> sprite = puff ? puff->Get<SpriteView>() : nullptr;
  do co_await EndOfFrame();
  while (sprite && sprite->color().a <= 0);
}
