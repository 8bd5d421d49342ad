#pragma once

#include "game/scenes/scene12/ice_cream_shop.h"

// An earlier shop controller, which a scene may carry in place of the shop's. It serves what each customer wants,
// whatever the child taps: the lamps, the effects and the colours always follow the wish. It finds a decoration's
// place on the cone by tag, and the cloud's opening does not reach it.
class Scene12Old final : public Scene12 {
 public:
  static void Describe(Schema<Scene12Old>& schema);

  static Ref<Scene12Old> instance() { return *instance_; }

 protected:
  bool TapChooses() const override { return false; }
  bool IsFineryGoal(const SceneObject& part) const override { return part.tag() == nameTarget; }
  IngredientType EffectOf(const Ingredient& wanted) const override { return wanted.ingredientType; }
  void LogDecorationStage() const override;
  void Publish() override { *instance_ = *this; }
  bool ShowsPictureOnOpening() const override { return false; }

 private:
  static inline Slot<Ref<Scene12Old>> instance_;
};
