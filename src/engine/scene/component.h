#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/delegate.h"
#include "engine/core/steps.h"

namespace engine {

class SceneObject;
class Sequence;
struct ComponentType;
template <class T>
class Schema;

// A step sequence that has been started. It can be stopped, or awaited from another sequence.
class StepsHandle {
 public:
  StepsHandle() = default;
  explicit StepsHandle(Ref<Sequence> sequence) : sequence_(std::move(sequence)) {}

  bool running() const { return static_cast<bool>(sequence_); }
  // A sequence that stops itself still finishes its current step.
  void Stop() const;
  Wait operator co_await() const;

 private:
  Ref<Sequence> sequence_;
};

// A piece of behaviour on a scene object. A class that scene files may name, or whose fields a copy should keep, has
//   static void Describe(Schema<Class>& schema);
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  // The object's name.
  const std::string& name() const;
  const ComponentType& type() const { return *type_; }
  // Another component of the same object.
  template <class T>
  Ref<T> Get() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an active object, and past OnCreated.
  bool running() const { return running_; }

  // The first step runs inside this call. A sequence ends when the object is deactivated, but not when the component
  // is disabled; on an inactive object it does not start.
  StepsHandle Start(Steps steps) { return Start({}, std::move(steps)); }
  StepsHandle Start(std::string name, Steps steps);
  void Stop(std::string_view name);
  void StopAllSteps();

  // Delayed calls count game time and end only with the component. Stopping sequences leaves them be.
  void CallLater(float seconds, Action call) { CallLater({}, seconds, std::move(call)); }
  void CallLater(std::string name, float seconds, Action call);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  // The hooks. What one throws is logged, and the frame goes on.

  // The file has been read whole and every field is set; also in a template, but not in its copies. The place to check
  // the fields against each other: a throw here refuses the file.
  virtual void OnLoaded() {}
  // Once, when the object is first active, whether or not the component is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Only after OnCreated. Refs to the component and its object still hold.
  virtual void OnDestroyed() {}

  // While running, in the frame's order.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnGui() {}
  // After drawing, and also when drawing is off.
  virtual void OnRendered() {}

  // From a collider of the same object.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}

  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppFocused(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class SceneObject;
  friend class Lifecycle;

  enum class Age { Unborn, Creating, Created, PastFirstFrame };

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  Age age_ = Age::Unborn;
  bool enabled_ = true;
  bool running_ = false;
  bool dying_ = false;
};

}  // namespace engine
