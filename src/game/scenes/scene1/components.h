#pragma once

#include "engine/scene/catalog.h"

// The arrival: the airport, the taxi ride and the hotel.
void RegisterScene1(engine::Catalog& catalog);
