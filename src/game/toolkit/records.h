#pragma once

#include "engine/prelude.h"

// One trick of the trampoline contest. Its id is the jumper's "Kulbits" value.
struct TrickDescription {
  static void Describe(Schema<TrickDescription>& schema) {
    schema.Field("trickPoints", &TrickDescription::trickPoints);
    schema.Field("trickName", &TrickDescription::trickName);
    schema.Field("id", &TrickDescription::id);
  }

  float trickPoints = 0;
  std::string trickName;
  int id = 0;
  bool isTrickUsed = false;
};

// How far the volleyball's boat sails each way.
struct Bounders {
  static void Describe(Schema<Bounders>& schema) {
    schema.Field("minX", &Bounders::minX);
    schema.Field("maxX", &Bounders::maxX);
  }

  int minX = 0, maxX = 0;
};
