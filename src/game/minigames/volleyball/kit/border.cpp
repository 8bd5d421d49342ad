/*
 * Moves an object once, on creation, to a position worked out from the main camera's view, and
 * leaves it where it is if there is no main camera.
 */
#include "game/minigames/volleyball/kit/border.h"

#include "engine/graphics/camera.h"

namespace Assets::Scripts::All {

void Border::Describe(Schema<Border>& schema) {
  schema.Field("Side", &Border::Side);
  schema.Field("Delta", &Border::Delta);
}

void Border::OnCreated() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const Vec2 corner = camera->ScreenToWorld({0, 0});
  const float apart = Delta ? std::abs(object().position().x - Delta->position().x) : 0;
  Vec3 at = object().position();
  switch (Side) {
    case BorderSide::Left:
      at.x = corner.x;
      break;
    case BorderSide::Right:
      // Negating the corner gives the opposite edge only while the view is centred on the world's
      // origin.
      at.x = -corner.x;
      break;
    case BorderSide::Center:
      at.x = corner.x;
      at.y = corner.y;
      break;
    case BorderSide::Top:
      at.y = -corner.y;
      break;
    case BorderSide::LeftOffScene:
      at.x = corner.x - apart;
      break;
    case BorderSide::RightOffScene:
      // The distance was measured before the move. With corner.x at -8 and a distance of 2, this
      // gives 10, and the left case gives -10.
      at.x = apart - corner.x;
      break;
  }
  object().set_position(at);
}

}  // namespace Assets::Scripts::All
