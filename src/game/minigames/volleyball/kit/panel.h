#pragma once

#include "engine/prelude.h"

namespace Assets::Scripts::All {

// How a panel slides in. Both glide alike.
enum class Effect { Standart, Sortie };

namespace Abstract {

// A panel that glides from its resting place to the middle of the view and back.
class Panel : public Component {
 public:
  static void Describe(Schema<Panel>& schema);

  // Where it rests, taken on its first frame.
  Vec3 StartPos{};
  Effect effect = Effect::Standart;
  // The share of the way left that it covers in a second.
  float Speed = 6;
  bool CanHide = false, CanShow = false;

  Event<> OnOpen, OnHide;

  virtual void ShowPanel();
  // Only once it is open.
  virtual void HidePanel();

  void OnFirstFrame() override;

 protected:
  virtual Steps _ShowPanel();
  virtual Steps _HidePanel();

 private:
  void Opened();
  void Hidden();
};

}  // namespace Abstract
}  // namespace Assets::Scripts::All
