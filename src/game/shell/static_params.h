#pragma once

#include "engine/prelude.h"
#include "framework/scenes/scenes.h"

namespace engine {
class Animator;
}
class DragGame_Child;
class PlayerController;

// What scripts do to a scene. Whatever returns Steps is started or awaited by the caller, takes one step at the end of
// each frame, and halts while the game is paused.
class StaticParams {
 public:
  // The sound switches. Setting one is not saved.
  static bool isSound();
  static void set_isSound(bool on);
  static bool isMusic();
  static void set_isMusic(bool on);

  // The beginning and the end of a level.

  // Lifts the cover "AutoFade", in about 1.16 s.
  static Steps AutoFade();
  static Steps AutoFade(Zuv::Scenes scene, bool ads);
  static Ref<SceneObject> CreateFadeCanvas();
  // Fireworks and confetti from the middle of the view, behind the family so that no face is hidden.
  static void PushEffectFireworks();
  // Takes the photo, saves `current` as passed and `next` as unlocked, and goes to the map a second later.
  static Steps Photo(std::string current, std::string next);
  // A change of scene that stands aside when one is already under way: a scene's move on when its time comes may follow
  // the child's tap or back key by a moment, and the loader would refuse the second change with an error.
  static void MoveOn(Zuv::Scenes next, float fade_duration = -1);

  // Stops every line, and lasts as long as the character's own. After cutting a line the voice channel is still busy,
  // and then nothing is said.
  static Steps Say(Ref<PlayerController> character, std::string clip, bool strict = false);
  // One of them, at random.
  static Steps Say(Ref<PlayerController> character, std::vector<std::string> clips, bool strict);

  // Glides: each frame covers `speed` times the frame's time of the way that is left. They follow a moving target, and
  // make z 0.

  static constexpr float kGlideSpeed = 5, kCloseEnough = 0.005f;
  static Steps MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to, float speed = kGlideSpeed,
                                  float within = kCloseEnough);
  static Steps MoveToCorrectPlace(Ref<SceneObject> from, Vec3 point, float speed, float within = kCloseEnough);
  // At an even `speed` units a second instead.
  static Steps MoveToCorrectPlaceTowards(Ref<SceneObject> from, Ref<SceneObject> to, float speed);
  static Steps Rotate(Ref<SceneObject> from, Ref<SceneObject> to);
  static Steps Scale(Ref<SceneObject> from, Vec3 scale, float speed = 4);
  // Never ends.
  static Steps Scale(Ref<SceneObject> from, Ref<SceneObject> to);

  // For every sprite in and below the object, active or not. Sorting an object that is not there does nothing.

  static void SetLayer(std::string_view name, std::string_view layer);
  static void SetLayer(const Ref<SceneObject>& object, std::string_view layer);
  // Adds the offset.
  static void SetOrderInLayer(std::string_view name, int offset);
  static void SetOrderInLayer(const Ref<SceneObject>& object, int offset);
  // To the alpha 0 or 1, by `speed` a second.
  static Steps LerpColor(Ref<SceneObject> object, int target, float speed = 1);

  // Glides a puzzle piece home, busy until it is there, and then puts its own sprite at order 1. Unlike the puzzle's
  // own way home it raises no event.
  static Steps MoveBack(Ref<DragGame_Child> piece);

  // 0 to count - 1, shuffled.
  static std::vector<int> GenerateRandomMas(int count);

  // The object whose collider the pointer went down on in this frame, or none.
  static Ref<SceneObject> InputMethod();
  static bool InputMethod(std::string_view name);
  static bool CkeckIsThisAnimPlaying(const Ref<Animator>& animator, std::string_view state);
};
