#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/animation/playback.h"
#include "engine/animation/pose.h"
#include "engine/scene/bound_action.h"

namespace engine {

// Plays clips on its object and those below it, through layers of states; docs/animation.md has the format.
// A state or parameter that it lacks is logged as an error.
class Animator final : public Component {
 public:
  static void Describe(Schema<Animator>& schema);
  // For the app, once a frame.
  static void AdvanceAll();

  // Does not restart the state that runs, unless it has run to its end. Ignored on an inactive object.
  void Play(const std::string& state);

  // Deactivating the object puts all but the floats back. A trigger stays set until a transition uses it.
  void SetBool(std::string_view name, bool value) { Set(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetTrigger(const std::string& name) { Set(name, 1); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // The state that a layer is in or is blending into; under a Skeleton, the clip.
  const std::string& state(int layer = 0) const;
  // How often that state has played: it passes 1 at the clip's end.
  float rounds_played(int layer = 0) const { return layers_.at(layer).playback.rounds(); }
  bool blending(int layer = 0) const { return layers_.at(layer).blend_left > 0; }

  bool HasState(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  std::vector<std::string> state_names() const;
  std::vector<std::string> parameter_names() const;

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  bool unscaled_time() const { return unscaled_time_; }
  void set_unscaled_time(bool unscaled) { unscaled_time_ = unscaled; }
  // What clips do to the place and angle of its own object stays.
  bool root_motion() const { return root_motion_; }
  void set_root_motion(bool root_motion) { root_motion_ = root_motion; }

  void OnLoaded() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Skeleton;

  struct Layer {
    // None while a Skeleton has the layer.
    const AnimationSet::State* state = nullptr;
    Playback playback;
    std::vector<Playback> queue;
    float blend_left = 0, queue_blend = 0;
  };

  static std::vector<std::pair<const char*, Data Animator::*>> FileKeys();
  void Advance();
  void AdvanceLayer(size_t index, float seconds);
  bool Holds(const AnimationSet::Condition& condition) const;
  void TakeTransition(Layer& layer, const AnimationSet::Layer& rules, bool at_end);
  void Enter(Layer& layer, const AnimationSet::State& state, float blend);
  void Switch(Layer& layer, const Playback& playback, float blend);
  void Restart();
  BoundAction BindEvent(const Data& action) const;
  int ParameterIndex(std::string_view name) const;
  void Set(std::string_view name, float value);

  // The keys of an animation file, as far as the scene gives them.
  Data file_, include_, without_, clips_, parameter_keys_, layer_keys_, default_, blend_, states_, transitions_;
  float speed_ = 1;
  bool unscaled_time_ = false, root_motion_ = false;

  std::shared_ptr<const AnimationSet> set_ = std::make_shared<AnimationSet>();
  bool loaded_ = false;
  Pose pose_;
  std::vector<BoundAction> actions_;
  std::vector<float> parameters_;
  std::vector<Layer> layers_{Layer{&set_->layers[0].states[0]}};
  std::vector<int> due_actions_;
};

}  // namespace engine
