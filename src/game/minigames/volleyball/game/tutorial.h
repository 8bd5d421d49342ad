#pragma once

#include "game/minigames/volleyball/game/players.h"

namespace Assets::Scripts::Game {

// The hint at the first shot to the family: the ball waits, the member it flies to stands out, and a hand points at
// it until the child taps a member of the family.
class C_Tuturial final : public Component {
 public:
  static void Describe(Schema<C_Tuturial>& schema);

  // The hand stands this far above the player's feet.
  static constexpr float kHandRaise = 0.8f;

  void f_ActiveTutor(Ref<Player> player);
  void f_DeActiveTutor();
  static void OverrideAllChildren(SceneObject& object, std::string_view layer);
  static bool HasChildren(const SceneObject& object) { return object.child_count() > 0; }

  bool shown() const { return isGame; }
  const Ref<Player>& pointed_at() const { return _currentP; }

 private:
  Ref<Player> _currentP;
  Ref<SceneObject> _hand;
  // The scene sets it to where its hand's fingertip meets its players.
  Vec2 handOffset{0, kHandRaise};
  bool isGame = false;
};

}  // namespace Assets::Scripts::Game
