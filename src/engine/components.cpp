/*
 * Hands the engine's component types to the catalog, grouped by area: drawing, animation, sound,
 * physics and user interface.
 */
#include "engine/components.h"

#include "engine/animation/idle_motion.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/water.h"
#include "engine/scene/catalog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace engine {

// The types are passed as template arguments, so their declarations must be in reach here.
// Animator, RenderTarget, UiRect, UiToggleGroup and UiSlider have no include named after them and
// come in through the others; keep that in mind before removing one.
void RegisterEngine(Catalog& catalog) {
  catalog.Add<Camera, Particles, RenderTarget, SpriteView, WorldText>();
  catalog.Add<Animator, Skeleton, IdleMotion>();
  catalog.Add<SoundSource>();
  catalog.Add<BoxCollider, Body, Water>();
  catalog.Add<Canvas, CanvasGroup, UiRect, UiImage, UiText, UiLayout, UiMask, UiScrollView>();
  catalog.Add<UiButton, UiToggle, UiToggleGroup, UiSlider, UiInputField>();
}

}  // namespace engine
