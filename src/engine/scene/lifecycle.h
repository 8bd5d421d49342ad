#pragma once

#include <exception>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// The hooks that run over all components in turn.
enum class Hook { FixedStep, Frame, LateFrame, Gui, Rendered };

// Calls the components' hooks at the right times. For the engine's own use.
class Lifecycle {
 public:
  // Runs the hooks that a changed switch or parent calls for.
  static void Refresh(SceneObject& object);
  static void Settle(Component& component);

  static void RunFirstFrames();
  static void Run(Hook hook);
  // Destroys what is due, and frees what has been destroyed. No hook or step may be running.
  static void FinishFrame();

  static void End(SceneObject& object);
  static void End(Component& component);

  // Logs what `call` throws, with the object and the hook.
  template <class Call>
  static bool Guard(const Component& component, std::string_view hook, Call&& call) {
    try {
      call();
      return true;
    } catch (const std::exception& error) {
      Report(component, hook, error);
      return false;
    }
  }

  // Calls a hook on the running components of one object, or of all.
  template <class Call>
  static void Send(SceneObject& object, std::string_view hook, Call call) {
    for (int i = 0; i < object.component_count(); ++i) {
      Component& component = object.component(i);
      if (component.running()) Guard(component, hook, [&] { call(component); });
    }
  }
  template <class Call>
  static void SendToAll(std::string_view hook, Call call) {
    for (Component* component : Created()) {
      if (component->running()) Guard(*component, hook, [&] { call(*component); });
    }
  }

 private:
  static void Report(const Component& component, std::string_view hook, const std::exception& error);
  static std::vector<Component*> Created();
  static void MarkActive(SceneObject& object, std::vector<Component*>& changed);
  static void Farewell(const std::vector<Component*>& components);
};

}  // namespace engine
