/*
 * Lets a script wait for one character's speech, walk or animation. The waiting steps are
 * coroutines that ask the character again each frame until it is done. They take their arguments
 * by value, because a started step lives on after the call and references could dangle by then.
 */
#include "game/toolkit/story_steps.h"

#include "engine/animation/animator.h"
#include "game/shell/static_params.h"

Steps Line(Ref<PlayerController> character, std::string clip) {
  while (character->TalkDelayed(clip)) co_await EndOfFrame();
}

Steps Interrupt(Ref<PlayerController> character, std::string clip) {
  while (character->Talk(clip)) co_await EndOfFrame();
}

Steps AnyLine(Ref<PlayerController> character, std::vector<std::string> clips) {
  return StaticParams::Say(character, std::move(clips), true);
}

Steps Arrival(Ref<PlayerController> character, WalkDirection facing) {
  while (character->WalkCheck()) co_await NextFrame();
  character->WalkStop(facing);
}

Steps WalkTo(Ref<PlayerController> character, std::string point, WalkDirection facing) {
  character->Walk(point);
  co_await Arrival(character, facing);
}

Steps AnimEffect(Ref<PlayerController> character, float seconds, std::string state) {
  co_await Seconds(seconds);
  character->playerAnim()->Play(state);
}

Steps JoyEffect(Ref<PlayerController> character) {
  constexpr float kSoonest = 0.01f, kLatest = 0.5f;
  // The random wait of 0.01 to 0.5 s keeps characters that are started together from cheering in
  // unison.
  co_await Seconds(Random::Float(kSoonest, kLatest));
  character->animPlayer()->SetBool("joy", true);
}
