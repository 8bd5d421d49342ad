#pragma once

#include "framework/core/service_container.h"

namespace Zuv {

// The base of a service that exists once and is made on first use. A second one destroys itself.
// A T that has its own OnCreated calls this one first, and goes on only if is_agent().
template <class T>
class AgentObject : public Component {
 public:
  // Empty while there is none.
  static const Ref<T>& agent() { return agent_; }
  bool is_agent() const { return agent_.get() == this; }

  // Makes it on the container.
  static Ref<T> CheckAgent() { return agent_ ? agent_ : ServiceContainer::AddComponent<T>(); }

  // Make it from a template. False, with a warning, when there is none.
  static bool CheckAgent(std::string_view path) {
    if (agent_) return true;
    const Ref<SceneObject> original = LoadTemplate(path);
    return original && ServiceContainer::Instantiate(*original) && agent_;
  }
  static bool CheckUIAgent(std::string_view path, bool add_beginning) {
    if (agent_) return true;
    const Ref<SceneObject> original = LoadTemplate(path);
    return original && ServiceContainer::InstantiateUI(*original, add_beginning) && agent_;
  }

  static void Destroy(const Ref<Component>& component, float delay = 0) { engine::Destroy(component, delay); }
  static void Destroy(const Ref<SceneObject>& object, float delay = 0) {
    if (ServiceContainer::Is(object)) return Log::Error("It is impossible to destroy a service container!");
    engine::Destroy(object, delay);
  }

  void OnCreated() override {
    if (agent_) return DestroyNow(Ref<Component>(this));
    agent_ = static_cast<T*>(this);
  }

 protected:
  // Frees the place for a new one ahead of this one's destruction.
  void Resign() {
    if (is_agent()) agent_ = nullptr;
  }
  // Takes the place, whoever holds it.
  void TakeOver() { agent_ = static_cast<T*>(this); }

 private:
  static Ref<SceneObject> LoadTemplate(std::string_view path) {
    const Ref<SceneObject> original = Template::Load(path);
    if (!original) Log::Warning("{}: no template was found at the path {}", FullClassName(typeid(T)), path);
    return original;
  }

  static inline Ref<T> agent_;
};

}  // namespace Zuv
