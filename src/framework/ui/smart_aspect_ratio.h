#pragma once

#include "engine/prelude.h"

namespace Zuv {

// Zooms the camera on its object once, for a screen of another shape than the scene was drawn for.
class SmartAspectRatio : public Component {
 public:
  // For screens at least as wide as x:y. Type 0 keeps the height, 2 keeps the designed width, 1 goes halfway.
  struct Aspect {
    static void Describe(Schema<Aspect>& schema);

    int x = 1, y = 1;
    float type = 0;
  };

  static void Describe(Schema<SmartAspectRatio>& schema);
  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

  void OnCreated() override;

 private:
  int defaultAspectX = 16, defaultAspectY = 9;
  // The widest first.
  std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                              {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace Zuv
