#pragma once

#include "engine/input/key.h"
#include "framework/core/agent_object.h"

namespace Zuv {

// Watches a list of keys, at first only Escape (the back key), except during a scene transition.
// It runs only while someone listens.
class KeyListener : public AgentObject<KeyListener> {
 public:
  // Every subscriber hears of every watched key.
  struct KeyEvent {
    void operator+=(Delegate<Key> handler) const;
    void operator-=(const Delegate<Key>& handler) const;
  };
  static constexpr KeyEvent OnKeyPressed{};

  static void AddKey(Key key, Delegate<Key> on_pressed = nullptr);
  static void RemoveKey(Key key);

  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace Zuv
