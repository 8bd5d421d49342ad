/*
 * Moves the volleyball along arcs between players and lets it fall after a miss. Flight starts the
 * spin, the arc and, if asked, a fast runner that drops trail dots; FlightUpdate then sets size,
 * draw order and shadow on the way, and Arrive clears the effects before it hands the ball to the
 * player's CatchBall, which may start the next Flight at once. The flight and the fall obey the
 * same holds, so whatever starts one of them ends with ApplyHolds.
 */
#include "game/minigames/volleyball/game/ball.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_view.h"
#include "game/minigames/volleyball/game/players.h"

namespace Assets::Scripts::Game {

namespace {

constexpr int kDotOrder = 50, kNearOrder = 40, kMiddleOrder = 15;
constexpr float kNear = 0.75f, kMiddle = 0.5f;
constexpr int kPathResolution = 5;
constexpr float kSpinSeconds = 3;
constexpr std::array kSpinSteps{90.f, 180.f, 270.f, 350.f};
// Start and target closer than this in x share a vertical ground line.
constexpr float kSameX = 1e-4f;

}  // namespace

Ball::TrackPoller::TrackPoller(Sprite dot) : _trackSprite(std::move(dot)) {
  Log::Info("TRACK");
  for (int i = 0; i < kDots; ++i) _notUseTrackStack.push_back(Make());
}

// The new dot joins the full list but not the free queue; the caller either queues it, as the
// constructor does, or shows it at once, as Place does.
Ref<SpriteView> Ball::TrackPoller::Make() {
  const Ref<SceneObject> object = SceneObject::Create("TrackDot");
  const Ref<SpriteView> view = object->Add<SpriteView>();
  view->set_sprite(_trackSprite);
  view->set_order(kDotOrder);
  object->set_active(false);
  _allTrackList.push_back(view);
  return view;
}

void Ball::TrackPoller::Place(Vec3 position) {
  Ref<SpriteView> dot;
  if (!_notUseTrackStack.empty()) {
    dot = _notUseTrackStack.front();
    _notUseTrackStack.pop_front();
  }
  // Covers both an empty queue and a queued ref that no longer points to a dot. Dots made here
  // stay in the pool after the next HideAll.
  if (!dot) dot = Make();
  dot->object().set_position(position);
  dot->object().set_active(true);
}

void Ball::TrackPoller::HideAll() {
  std::erase_if(_allTrackList, [](const Ref<SpriteView>& dot) { return !dot; });
  // The queue is rebuilt from the full list, so it is emptied first; otherwise a dot that was
  // still free would be queued twice and could be moved while already in use.
  _notUseTrackStack.clear();
  for (const Ref<SpriteView>& dot : _allTrackList) {
    dot->object().set_active(false);
    _notUseTrackStack.push_back(dot);
  }
}

void Ball::TrackPoller::SetLayer(std::string_view layer) {
  for (const Ref<SpriteView>& dot : _allTrackList) {
    if (dot) dot->set_layer(layer);
  }
}

int Ball::TrackPoller::shown() const {
  return static_cast<int>(
      std::ranges::count_if(_allTrackList, [](const Ref<SpriteView>& dot) { return dot && dot->object().active(); }));
}

void Ball::Describe(Schema<Ball>& schema) {
  schema.Field("Speed", &Ball::Speed);
  schema.Field("DatSprite", &Ball::DatSprite);
  schema.Field("animator", &Ball::_animator);
  schema.Field("shadow", &Ball::_shadow).Required();
  schema.Field("shadowOffset", &Ball::_shadowOffset);
  schema.Field("shadowTop", &Ball::shadowTop_);
}

// Longer flights are shortened by band, so that they do not last in proportion to the distance:
// 2.5 becomes 2 and 6 becomes 3. Up to 2, and from 10 on, the value comes back unchanged.
float Ball::BandedTime(float t) {
  if (t > 2 && t < 3) return t * 0.8f;
  if (t > 3 && t < 4) return t * 0.7f;
  if (t > 4 && t < 5) return t * 0.6f;
  if (t > 5 && t < 10) return t * 0.5f;
  return t;
}

void Ball::OnCreated() {
  _renderer = object().GetBelow<SpriteView>();
  // An empty object that runs ahead along the arc to lay the trail. Flight and Arrive use it and
  // the tracker without a check, so both must exist before the first shot.
  targeTransform = SceneObject::Create("BallTwo");
  _tracker = std::make_unique<TrackPoller>(DatSprite);
}

Ref<Animator> Ball::animator() const { return _animator ? _animator : Get<Animator>(); }

void Ball::set_Position(Vec3 position) {
  object().set_position(position);
  PlaceShadow(position.x, position.y + _shadowOffset.y);
}

void Ball::PlaceShadow(float x, float y) {
  _shadow->object().set_position(Vec3(x, shadowTop_ ? std::min(y, *shadowTop_) : y, 0));
}

float Ball::GroundY(float x, Vec3 from, Vec3 to) {
  // Guards the division below, which would blow up on a vertical line. Otherwise the height is
  // interpolated: from (0, 0) to (4, 2), x = 1 gives 0.5.
  if (std::abs(to.x - from.x) < kSameX) return to.y;
  return from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x);
}

Tween Ball::DOJumpIn(const Ref<SceneObject>& from, const SceneObject& to, float powerUp, float time) {
  const Vec3 start = from->position(), end = to.position();
  // With a raise of 2 the middle point lies 1 above the midpoint. The start is stored but not
  // passed on, as the tween sets out from where the object is.
  path = {start, (start + end + Vec3(0, powerUp, 0)) * 0.5f, end};
  return tween::MoveAlong(from, {path[1], path[2]}, time, PathType::CatmullRom, kPathResolution);
}

void Ball::Flight(Ref<Player> target, std::vector<Efects> efects) {
  if (const Ref<Animator> rig = animator()) rig->Play("ball_rotate");
  if (target->IsHoax) target->BallSelect();

  const Vec3 start = Position();
  const Vec3 aim = target->TargetPos->position();
  // At factor 0.9 a distance of 5 gives 4.5, which the band turns into 2.7 seconds at speed 1.
  const float seconds = BandedTime(_timeKof * Distance(start, aim)) / Speed;
  // Lowered after use, so the first flight still gets the full factor; the floor is reached after
  // about a hundred flights.
  _timeKof = std::max(kLeastTimeKof, _timeKof - kTimeKofStep);

  _spin.Kill();
  const TweenSequence spin(*this);
  // The steps are added to the angle at the start of the flight, so the spin goes on from the
  // ball's present turn. One round of four steps takes 12 seconds.
  const float angle = object().local_angles().z;
  for (const float step : kSpinSteps) {
    spin.Append(tween::Rotate(object(), {0, 0, angle + step}, kSpinSeconds).SetEase(Ease::Linear));
  }
  _spin = spin.SetLoops(Tween::kEndless);

  if (std::ranges::count(efects, Efects::Tracker) > 0) {
    targeTransform->set_position(start);
    // The runner covers the same arc in half a second and leaves a dot at each update, so the
    // trail normally lies ahead of the slower ball.
    DOJumpIn(targeTransform, *target->TargetPos, kRaise, kTrailSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate({this, [this] { _tracker->Place(targeTransform->position()); }});
  }

  _sequence = DOJumpIn(&object(), *target->TargetPos, kRaise, seconds)
                  .SetEase(&Ball::MyLinearEase)
                  .OnUpdate({this, [this, target, start] { FlightUpdate(target, start); }})
                  .OnComplete({this, [this, target] { Arrive(target); }});
  ApplyHolds();
}

void Ball::FlightUpdate(Ref<Player> target, Vec3 start) {
  const Vec3 at = Position();
  const float z = object().local_position().z;
  // Depth doubles as size: at z = 0.8 the ball is drawn at 0.8 of its scale with the near order,
  // at 0.6 with the middle order. At 0.5 or less the order stays as it was.
  object().set_local_scale(Vec3(z, z, 0));
  const Vec3 aim = target->TargetPos->position();
  PlaceShadow(at.x, GroundY(at.x, start, aim) + _shadowOffset.y);
  if (z > kNear) {
    _renderer->set_order(kNearOrder);
  } else if (z > kMiddle) {
    _renderer->set_order(kMiddleOrder);
  }
  // This holds on every update within reach, so PlayCatchAnim has to cope with repeated calls.
  if (Distance(at, aim) < kCatchReach && (target->IsHoax || target->State == PlayerState::Active)) {
    target->PlayCatchAnim();
  }
}

void Ball::Arrive(Ref<Player> target) {
  if (const Ref<ZunasFamilyMember> member = target.As<ZunasFamilyMember>()) member->ShowMarker(false);
  // Spin and trail must end before CatchBall, which may start a new Flight with its own spin and
  // trail; clearing them afterwards would wipe those out.
  _spin.Kill();
  _tracker->HideAll();
  target->CatchBall(*this, {});
  _renderer->set_color(kWhite);
}

void Ball::Fall(Vec3 targetPos, Action onComplete) {
  const Vec3 start = Position();
  _fall = tween::Jump(object(), targetPos, kFallHeight, kFallJumps, kFallSeconds)
              .OnUpdate({this,
                         [this, start, targetPos] {
                           const float x = Position().x;
                           PlaceShadow(x, GroundY(x, start, targetPos));
                         }})
              .OnComplete(std::move(onComplete));
  // A fall that starts while the ball is held is paused right away.
  ApplyHolds();
}

void Ball::Hold(BallHold hold, bool is_held) {
  // Each holder has its own flag, so if both the panel and the hint hold the ball, letting go of
  // one leaves it paused.
  holds_[static_cast<size_t>(hold)] = is_held;
  ApplyHolds();
}

// The fall is held too: a point scored behind the pause panel would start the next rally there.
void Ball::ApplyHolds() {
  for (const Tween& motion : {_sequence, _fall}) {
    if (held()) {
      motion.Pause();
    } else {
      motion.Resume();
    }
  }
}

}  // namespace Assets::Scripts::Game
