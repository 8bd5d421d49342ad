#pragma once

// What nearly every file above the engine needs. The layers above speak the engine's names without a prefix.

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

using namespace engine;
