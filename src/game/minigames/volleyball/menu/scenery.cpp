/*
 * Moves what stands around the match. The clouds and the countdown are stages of its start: each
 * is begun from outside and reports its end through OnComplete. The crab, the boat and the waves
 * start themselves on their first frame. Crab and boat then keep going by starting the next move
 * when a tween completes.
 */
#include "game/minigames/volleyball/menu/scenery.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/world_text.h"
#include "game/shell/sound_effects_controller.h"
#include "game/shell/sound_track.h"

namespace {

// The patch the crab's walks end in, in local coordinates: left and right bound x, near and far
// bound y.
constexpr float kCrabLeft = -6, kCrabRight = -3, kCrabNear = -3.5f, kCrabFar = -2.3f;

}  // namespace

void C_CloudEffect::f_Start() {
  // The places are recorded afresh at each start, so the clouds must be closed when this is
  // called.
  _startPos.clear();
  const std::vector<Ref<SceneObject>> clouds = object().children();
  for (size_t i = 0; i < clouds.size(); ++i) {
    _startPos.push_back(clouds[i]->local_position());
    // Even clouds go left and odd ones right: 0 to -15, 1 to 15, 2 to -15. The order of the
    // children thus decides the sides.
    const float to = i == 0 || i % 2 == 0 ? -kParted : kParted;
    const Tween move = tween::MoveLocalX(clouds[i], to, kPartSeconds).SetEase(Ease::Linear);
    // All clouds take equally long, so one of them reports for the rest and the countdown starts
    // once. Without children nothing is reported.
    if (i == 0) move.OnComplete({this, [this] { OnComplete(); }});
  }
}

void C_CloudEffect::f_ReturnToStartPos() {
  const std::vector<Ref<SceneObject>> clouds = object().children();
  // Before the first f_Start no places are recorded and nothing moves.
  for (size_t i = 0; i < clouds.size() && i < _startPos.size(); ++i) clouds[i]->set_local_position(_startPos[i]);
}

void C_TextEffect::Describe(Schema<C_TextEffect>& schema) { schema.Field("phrazes", &C_TextEffect::_phrazes); }

void C_TextEffect::OnFirstFrame() {
  text_ = Get<WorldText>();
  if (text_) text_->set_layer("UI");
  // Taken before any phrase shrinks, as each later phrase starts from this size.
  _startScale = object().local_scale();
}

void C_TextEffect::f_Start(float time) {
  Start("Countdown", Countdown(time));
  Show(0);
}

void C_TextEffect::Show(int phrase) {
  if (text_ && phrase < static_cast<int>(_phrazes.size())) text_->set_text(_phrazes[phrase]);
}

void C_TextEffect::set_paused(bool paused) {
  isPause = paused;
  paused ? tween::PauseAllOf(object()) : tween::ResumeAllOf(object());
  HoldVoice();
}

// The line counts aloud in step with the phrases, so it waits with them: else it would call the start while the
// game stands still behind the pause panel.
void C_TextEffect::HoldVoice() const {
  if (voice_) voice_->set_pitch(isPause ? 0 : 1);
}

Steps C_TextEffect::Countdown(float time) {
  const int line = SoundEffectsController::Play_By_Name(kVoice);
  voice_ = SoundEffectsController::IsThisClipEnded(line) ? SoundEffectsController::soundTrackNOW() : nullptr;
  // A line that begins during a pause is held at once.
  HoldVoice();
  int k = 0;
  if (time <= 0) {
    OnComplete();
    co_return;
  }
  Show(0);
  for (;;) {
    co_await While([this] { return isPause; });
    tween::Scale(object(), Vec3(kShrunk), kPhraseSeconds);
    co_await Seconds(kPhraseSeconds);
    // A pause that came within the second holds the loop here, before the phrase is wiped.
    co_await While([this] { return isPause; });
    object().set_local_scale(_startScale);
    if (text_) text_->set_text("");
    ++k;
    // For 3 seconds phrases 0, 1 and 2 are shown, and the loop ends when k reaches 3. A part of a
    // second counts as a whole one: 2.5 also takes three phrases.
    if (time <= static_cast<float>(k)) break;
    Show(k);
  }
  OnComplete();
}

void C_Krab::Describe(Schema<C_Krab>& schema) { schema.Action("EndAnim", &C_Krab::EndAnim); }

void C_Krab::f_KrabMove() {
  const Ref<SceneObject> walker = object().parent();
  if (!walker) return;
  const Vec3 to{Random::Float(kCrabLeft, kCrabRight), Random::Float(kCrabNear, kCrabFar), 0};
  // Each finished walk picks the next spot, so the crab wanders until the tween is killed.
  tween::MoveLocal(walker, to, kWalkSeconds).SetEase(Ease::Linear).OnComplete({this, [this] { f_KrabMove(); }});
}

void C_Krab::f_KrabGol() {
  // Killing the tween also breaks the chain of walks, which EndAnim takes up again.
  if (const Ref<SceneObject> walker = object().parent()) tween::KillAllOf(walker);
  if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger("gol");
}

void C_Krab::EndAnim() {
  // Rounds one to three return here; the fourth sends the crab walking and restarts the count.
  if (++i < kRestingRounds) return;
  f_KrabMove();
  if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger("beg");
  i = 0;
}

void C_Boat::Describe(Schema<C_Boat>& schema) {
  schema.Field("side", &C_Boat::side);
  schema.Field("bounds", &C_Boat::bounds);
}

void C_Boat::Cross() {
  const float to = static_cast<float>(side == Side::Right ? bounds.maxX : bounds.minX);
  // The upper bound is exclusive, so the added 1 lets a crossing last the full 23 seconds.
  const float seconds = static_cast<float>(Random::Int(kFewestSeconds, kMostSeconds + 1));
  tween::MoveLocalX(object(), to, seconds).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                               object().set_local_angles(
                                                                                   object().local_angles() +
                                                                                   Vec3(0, 180, 0));
                                                                               // The side changes before the next crossing, or the
                                                                               // boat would head for the edge it is already at.
                                                                               side = side == Side::Right ? Side::Left
                                                                                                          : Side::Right;
                                                                               Cross();
                                                                             }});
}

void C_WaveActivator::Describe(Schema<C_WaveActivator>& schema) { schema.Field("waves", &C_WaveActivator::_waves); }

Steps C_WaveActivator::Activate() {
  for (const Ref<SceneObject>& wave : _waves) {
    // The delays add up, as each wave waits for the one before it: ten waves take up to about 3
    // seconds. An empty entry still costs its delay.
    co_await Seconds(Random::Float(0, kMostDelay));
    if (wave) wave->set_active(true);
  }
}
