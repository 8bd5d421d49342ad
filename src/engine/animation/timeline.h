#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// The clock behind a Tween: delay, loops, ease and callbacks. Subclasses say what changes.
class Timeline : public Tracked {
 public:
  struct Settings {
    Ease ease = Ease::OutQuad;
    Tween::CustomEase custom_ease = nullptr;
    float delay = 0;
    int loops = 1;
    LoopType loop_type = LoopType::Restart;
    std::optional<int> id;
    bool unscaled = false, speed_based = false;
    Action on_start, on_update, on_loop_end, on_waypoint, on_pause, on_complete;
  };

  Timeline(Ref<Tracked> owner, float seconds) : seconds_(seconds), owner_(std::move(owner)) {}
  virtual ~Timeline() = default;

  // Puts it last among the running tweens.
  static Tween Start(std::unique_ptr<Timeline> timeline);
  // Those that run or are paused, in the order started.
  static std::vector<Ref<Timeline>> All();
  // For the app, once a frame.
  static void AdvanceAll();

  const Ref<Tracked>& owner() const { return owner_; }
  bool alive() const { return !ended_ && owner_; }
  bool paused() const { return paused_; }
  void Pause();
  void Resume() { paused_ = false; }
  void End();
  void Complete();

  Settings settings;

 protected:
  // Takes the start value.
  virtual void Begin() {}
  // How far it goes in one loop; asked after Begin.
  virtual float Distance() const { return 1; }
  // `laps` counts the incremental loops that lie behind it.
  virtual void Apply(float /*progress*/, int /*laps*/) {}
  // The next Apply starts from the beginning again.
  virtual void Rewind() {}

  void Call(const Action& callback) const;

  float seconds_;  // Of one loop.

 private:
  friend class Chain;

  // Takes it from among the running tweens.
  std::unique_ptr<Timeline> Withdraw();
  void Prepare();
  double total_seconds() const { return settings.delay + double{seconds_} * settings.loops; }
  int LoopsDone(double time) const;
  void Show(int loop, float share);
  void ShowAt(double time);
  // Times count from before the delay.
  void RunTo(double time);
  void RunBackTo(double time);
  void Reset();

  Ref<Tracked> owner_;
  double time_ = 0;
  int loops_done_ = 0;
  bool prepared_ = false, started_ = false, paused_ = false, completed_ = false, ended_ = false, in_chain_ = false;
};

// The timeline of a TweenSequence.
class Chain final : public Timeline {
 public:
  explicit Chain(Ref<Tracked> owner);
  void Append(Timeline& step);

 private:
  void Begin() override;
  void Apply(float progress, int laps) override;
  void Rewind() override;
  bool Intact();

  std::vector<std::unique_ptr<Timeline>> steps_;
  double cursor_ = 0;
};

}  // namespace engine
