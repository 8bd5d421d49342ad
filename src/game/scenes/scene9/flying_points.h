#pragma once

#include "engine/prelude.h"

namespace engine {
class WorldText;
}

// The points of one good trick, flying from the jumper into the points on screen.
class Scene10_Text final : public Component {
 public:
  static void Describe(Schema<Scene10_Text>& schema);

  void SetPoints(float points, const Ref<SceneObject>& parent, const Ref<SceneObject>& target);

  void OnCreated() override;
  void OnFrame() override;

 private:
  float currentPoints = 0;
  Ref<WorldText> curTextMesh;
  Ref<SceneObject> target;
};
