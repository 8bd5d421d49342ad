#pragma once

#include "game/prelude.h"

// A thought cloud, the template cast/cloud: its Thought grows out of a puff, and what is thought of sits below its
// CloudEntityPos and grows with it.

// Until the puff of the cloud shows: a picture shown then comes in the same frame as the puff, as small as the puff
// is, so that the cloud never shows empty. It looks once the frame's animation has run.
Steps UntilThePuffShows(Ref<SceneObject> cloud);
