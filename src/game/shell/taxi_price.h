#pragma once

#include "engine/core/slot.h"

// The fare of the last taxi ride, which the map shows on that level's photo. It is not saved.
struct TaxiPrice {
  static inline engine::Slot<int> taxiPrice;
};
