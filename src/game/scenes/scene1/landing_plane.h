#pragma once

#include "game/prelude.h"

// The plane that lands at the airport. Its landing clip calls these.
class Scene1_Plane final : public Component {
 public:
  static void Describe(Schema<Scene1_Plane>& schema);

  // Once its wheels have touched the runway.
  static bool planeOnGround() { return *planeOnGround_; }

  void PlaneOnGround() { *planeOnGround_ = true; }
  // The landing gear comes down.
  void Shassi();

  void OnFirstFrame() override { *planeOnGround_ = false; }

 private:
  static inline Slot<bool> planeOnGround_;
};
