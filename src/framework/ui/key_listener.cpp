/*
 * Polls a shared list of keys every frame and tells all subscribers which one went down. The list
 * and the event live outside the agent, so they can change before it exists; OnCreated then
 * catches up. Each change ends in RunOnlyIfNeeded, which keeps the agent enabled only while there
 * are both a subscriber and a key.
 */
#include "framework/ui/key_listener.h"

#include "engine/input/input.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zuv {
namespace {

Slot<std::vector<Key>> keys_to_check{{Key::Escape}};
Slot<SafeEvent<Key>> on_key_pressed;

void RunOnlyIfNeeded() {
  if (const Ref<KeyListener>& agent = KeyListener::agent()) {
    agent->set_enabled(*on_key_pressed && !keys_to_check->empty());
  }
}

}  // namespace

void KeyListener::KeyEvent::operator+=(Delegate<Key> handler) const {
  CheckAgent();
  *on_key_pressed += std::move(handler);
  RunOnlyIfNeeded();
}

void KeyListener::KeyEvent::operator-=(const Delegate<Key>& handler) const {
  *on_key_pressed -= handler;
  RunOnlyIfNeeded();
}

void KeyListener::AddKey(Key key, Delegate<Key> on_pressed) {
  // A key listed twice would be reported twice for one press.
  if (std::ranges::count(*keys_to_check, key) == 0) keys_to_check->push_back(key);
  if (on_pressed) OnKeyPressed += std::move(on_pressed);
  RunOnlyIfNeeded();
}

void KeyListener::RemoveKey(Key key) {
  // Stops the key for everyone, whoever added it, while the handlers stay subscribed.
  std::erase(*keys_to_check, key);
  RunOnlyIfNeeded();
}

void KeyListener::OnCreated() {
  AgentObject::OnCreated();
  RunOnlyIfNeeded();
}

void KeyListener::OnFrame() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  // By index, since a subscriber may change the list.
  for (size_t i = 0; i < keys_to_check->size(); ++i) {
    // The key is copied out first, since a subscriber may change the list during the call.
    if (const Key key = (*keys_to_check)[i]; Input::KeyWentDown(key)) on_key_pressed->Invoke(key);
  }
}

}  // namespace Zuv
