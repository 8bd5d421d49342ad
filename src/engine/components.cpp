#include "engine/components.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/water.h"
#include "engine/scene/catalog.h"

namespace engine {

void RegisterEngine(Catalog& catalog) {
  catalog.Add<Camera, Particles, RenderTarget, SpriteView, WorldText>();
  catalog.Add<SoundSource>();
  catalog.Add<BoxCollider, Body, Water>();
}

}  // namespace engine
