#pragma once

// What nearly every level needs. docs/levels.md shows how one is put together.

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/helpers.h"
#include "game/shell/player_controller.h"
#include "game/shell/sfx.h"
#include "game/shell/sound_effects_controller.h"
#include "game/shell/static_params.h"
#include "game/toolkit/camera_controller.h"
#include "game/toolkit/hints/gestures.h"
#include "game/toolkit/story_scene.h"
#include "game/toolkit/story_steps.h"

using Zuv::SceneLoader;
using Zuv::Scenes;
