/*
 * Turns presses into tricks and scores them against the arrow. ReadSwipes calls DoTrick, which
 * starts a random trick and pays only for the asked direction; TrackTrick watches the animator for
 * the trick's end and then asks for the next direction. currentTrick locks out further tricks
 * meanwhile, and isCorrectSwipe carries the result from one to the other.
 */
#include "engine/graphics/world_text.h"
#include "framework/audio/audio_controller_base.h"
#include "game/prelude.h"
#include "game/scenes/scene9/contest.h"
#include "game/scenes/scene9/flying_points.h"

// The swipes during a flight, the tricks that they start, the arrow and the points.

namespace {

void PlaySound(std::string_view name) { std::ignore = Zuv::Audio::AudioControllerBase::Play(name).Play(); }

// Degrees counter-clockwise from an arrow that points right.
float ArrowAngle(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::left:
      return 180;
    case SwipeDirection::up:
      return 90;
    case SwipeDirection::down:
      return 270;
    default:
      return 0;
  }
}

}  // namespace

void Scene10::ReadSwipes() {
  if (Input::PointerWentDown()) {
    currentPos = Input::pointer_position();
    activeInput = true;
  }
  if (Input::PointerHeld() && activeInput) {
    const SwipeDirection swipe = ReadSwipe(currentPos, Input::pointer_position());
    if (swipe != SwipeDirection::none) {
      // One press gives one trick: the rest of the drag is ignored until the pointer goes down
      // again.
      activeInput = false;
      DoTrick(swipe);
    }
  }
  if (Input::PointerWentUp()) {
    // Still set only if the press never became a swipe, which makes it a tap.
    if (activeInput) {
      if (Physics::AtPointer().Get<PlayerController>()) Hit();
    }
    activeInput = false;
  }
}

// A trick is over once its animator state has been entered and left again. The frames before the
// state is entered do not count as the end, which is what animBeenStarted tells apart.
void Scene10::TrackTrick() {
  if (!currentTrick || !animCurrentPlayer) return;
  if (animCurrentPlayer->state(0) == currentTrick->trickName) {
    animBeenStarted = true;
  } else if (animBeenStarted) {
    currentTrick.reset();
    animBeenStarted = false;
    animCurrentPlayer->SetInt("Kulbits", -1);
    // After a wrong swipe the old arrow is still showing and stays the task.
    if (isCorrectSwipe) SetTargetSwipeDirection();
  }
}

void Scene10::Hit() {
  Log::Info("{}", list_Tricks.at(4).trickName);
  DoTrick(SwipeDirection::none);
}

void Scene10::DoTrick(SwipeDirection direction) {
  if (currentTrick || !currentCharacter) return;
  currentTrick = list_Tricks.at(Random::Int(0, static_cast<int>(list_Tricks.size())));
  animBeenStarted = false;
  animCurrentPlayer->SetInt("Kulbits", currentTrick->id);
  // The direction decides only the reward, not which trick is played. During a flight the target
  // is one of four directions, so a tap, which passes none, earns nothing.
  if (direction == targetSwipeDirection_) {
    PlaySound("Zvyk zaleta");
    SwipeRawDone();
    TextEffect();
    currentCharacter->points += currentTrick->trickPoints;
    Start(PushText(currentTrick->trickPoints));
  } else {
    PlaySound("wrong");
  }
}

void Scene10::SetTargetSwipeDirection() {
  isCorrectSwipe = false;
  arrow->set_active(true);
  constexpr std::array kDirections{SwipeDirection::down, SwipeDirection::left, SwipeDirection::right,
                                   SwipeDirection::up};
  targetSwipeDirection_ = kDirections.at(Random::Int(0, 4));
  Log::Info("{}", EnumName(targetSwipeDirection_));
  arrow->set_local_angles(Vec3(0, 0, ArrowAngle(targetSwipeDirection_)));
}

void Scene10::SwipeRawDone() {
  isCorrectSwipe = true;
  arrow->set_active(false);
}

// Unlike SwipeRawDone it clears the flag, so the trick in progress brings up no new arrow.
void Scene10::HideResetRawTask() {
  Log::Info("HideResetRawTask");
  isCorrectSwipe = false;
  arrow->set_active(false);
}

// Zero is shown as "0"; only an absent value blanks the text and hides the plate.
void Scene10::RefreshTextPoints(std::optional<float> points) {
  TextPoints->set_text(points ? fmt::format("{}", static_cast<int>(*points)) : std::string());
  // An empty plate would look broken: it goes away between the jumps.
  if (scorePanel) scorePanel->set_active(points.has_value());
}

void Scene10::TextEffect() {
  if (const Ref<Animator> bloom = TextPoints->Get<Animator>()) bloom->Play("TextBloom");
}

Steps Scene10::PushText(float points) {
  const Ref<SceneObject> text = goSourceText->Copy(currentCharacter->object().position());
  text->set_active(true);
  // SetPoints writes into the text that Scene10_Text finds in OnCreated, so the copy gets a frame
  // first.
  co_await NextFrame();
  if (const Ref<Scene10_Text> flying = text->Get<Scene10_Text>())
    flying->SetPoints(points, object(), TextPoints->object());
}
