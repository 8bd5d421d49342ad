#pragma once

#include "engine/prelude.h"

namespace Assets::Scripts::All {

// Puts its object against an edge of the view when it is created.
class Border final : public Component {
 public:
  enum class BorderSide { Left, Right, Center, Top, LeftOffScene, RightOffScene };

  static void Describe(Schema<Border>& schema);

  void OnCreated() override;

 private:
  BorderSide Side = BorderSide::Left;
  // Keeps its distance from this one when it goes off the view.
  Ref<SceneObject> Delta;
};

}  // namespace Assets::Scripts::All
