#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/graphics/sprite.h"
#include "engine/prelude.h"
#include "game/minigames/volleyball/kit/selection.h"

namespace engine {
class Animator;
class SpriteView;
}  // namespace engine

namespace Assets::Scripts::Game {

class Player;

// What holds the ball still: the pause panel and the first-hit hint, each until it lets go.
enum class BallHold { Panel, Hint };

// The volleyball: it flies on an arc to the player it is sent to, spins, grows as it comes nearer, casts a shadow on
// the ground below its way, falls and bounces when a player misses, and may draw a dotted trail of its way ahead.
class Ball final : public Component, public All::Abstract::Interfaces::IPauseble {
 public:
  // The skills that may travel with a shot; the flight itself draws only the trail.
  enum class Efects { Power, Hide, Tracker };

  // The trail's dots, made once and used again.
  class TrackPoller {
   public:
    static constexpr int kDots = 30;

    explicit TrackPoller(Sprite dot);
    // On the next free dot, or on a new one when none is free.
    void Place(Vec3 position);
    void HideAll();
    void SetLayer(std::string_view layer);
    // Those shown now.
    int shown() const;

   private:
    Ref<SpriteView> Make();

    std::vector<Ref<SpriteView>> _allTrackList;
    std::deque<Ref<SpriteView>> _notUseTrackStack;
    Sprite _trackSprite;
  };

  static void Describe(Schema<Ball>& schema);

  // The least flight-time factor: the factor stops falling here, so that flights never become instant.
  static constexpr float kFirstTimeKof = 0.9f, kTimeKofStep = 0.001f, kLeastTimeKof = 0.8f;
  static constexpr float kRaise = 2, kTrailSeconds = 0.5f, kCatchReach = 1.5f;
  static constexpr float kFallHeight = 1, kFallSeconds = 1.2f;
  static constexpr int kFallJumps = 3;

  // How long a flight of that many seconds of factor times distance lasts, before the ball's speed.
  static float BandedTime(float t);
  static float MyLinearEase(float time, float duration) { return duration > 0 ? time / duration : 1; }

  void Flight(Ref<Player> target, std::vector<Efects> efects);
  // Along an arc from where `from` is to where `to` is now, through their middle raised by half of `powerUp`.
  Tween DOJumpIn(const Ref<SceneObject>& from, const SceneObject& to, float powerUp, float time);
  void Fall(Vec3 targetPos, Action onComplete);

  Vec3 Position() const { return object().position(); }
  // Places the shadow below it too.
  void set_Position(Vec3 position);

  // The panel's hold. Holds add up: the ball goes on only when none is left.
  void Pause() override { Hold(BallHold::Panel, true); }
  void Restore() override { Hold(BallHold::Panel, false); }
  void Hold(BallHold hold, bool held);
  bool held() const { return holds_[0] || holds_[1]; }

  Ref<Animator> animator() const;
  TrackPoller& tracker() { return *_tracker; }
  Ref<SpriteView> shadow() const { return _shadow; }
  Ref<SpriteView> picture() const { return _renderer; }
  float time_factor() const { return _timeKof; }
  float speed() const { return Speed; }
  // The flight on its way, or none.
  const Tween& flight() const { return _sequence; }
  bool falling() const { return _fall.active(); }

  void OnCreated() override;

 private:
  void FlightUpdate(Ref<Player> target, Vec3 start);
  void Arrive(Ref<Player> target);
  // On the ground line from `from` to `to`.
  static float GroundY(float x, Vec3 from, Vec3 to);
  void PlaceShadow(float x, float y);
  void ApplyHolds();

  float Speed = 1;
  Sprite DatSprite;
  Ref<Animator> _animator;
  Ref<SpriteView> _shadow;
  // How far below the line between start and target the shadow lies during a flight. The scene sets it to how high
  // above the sand its players take the ball, so that the shadow runs on the sand.
  Vec3 _shadowOffset{0, -1, 0};
  // The highest the shadow goes, so that it stays on the ground below a ball that comes from the sky.
  std::optional<float> shadowTop_;

  float _timeKof = kFirstTimeKof;
  Ref<SpriteView> _renderer;
  Tween _sequence, _spin, _fall;
  Ref<SceneObject> targeTransform;
  std::unique_ptr<TrackPoller> _tracker;
  std::array<Vec3, 3> path{};
  std::array<bool, 2> holds_{};
};

}  // namespace Assets::Scripts::Game
