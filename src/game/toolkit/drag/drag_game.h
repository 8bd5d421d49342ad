#pragma once

#include <cstdint>

#include "engine/prelude.h"
#include "game/toolkit/drag/drag_piece.h"
#include "game/toolkit/drag/drop_target.h"
#include "game/toolkit/drag/garment.h"

class PlayerController;

// The engine of the placing puzzles: coins paid to a driver, picture pieces laid in a book, clothes put on the family.
// A scene's controller derives from it:
//
//   void Scene4::OnFirstFrame() { ReadControl(); Start(Process()); }
//   void Scene4::OnFrame() { Drive(); }
//   ... OverrideLevelParams(6, false, "", zunaController); StartGame(); co_await While([this] { return game(); });
//
// The pieces carry a DragGame_Child, the targets a DragGame_Parent; by default a target accepts the piece of its own
// number (CheckIsDropCorrect). Two controls, chosen by ReadControl from the saved age (Progress::IsTapControl):
//
// - Drag control, UpdateHard each frame: a piece that is pressed is lifted (its collider off, its sprites sorted up)
//   and follows the pointer. Let go over a target that accepts it, it is placed and glides on (MoveToCorrectPlace).
//   Anywhere else it flies home (MoveBack), and over a target that refuses it that is OnDropWrong. A touch that the
//   system cancels, or that ends because the app went to the background, is no drop: the piece flies home. A piece
//   flying home cannot be picked up until it is there.
// - Tap control, UpdateEasy each frame: a tapped piece goes to the first target that accepts it, or nothing happens
//   but OnDropWrongNoPar.
// - HardUpdateScene7 is drag control for garments: a target keeps what is placed on it, and a garment placed where one
//   of the same body part already is pushes that one home (OnDropWrong for it) and gives its placement back. Tap
//   control does the same.
//
// Each accepted placement lowers partsLeft by one before OnDropCorrect, so a handler may arm the game again. On the
// first driver frame that finds partsLeft exactly 0 the game ends: game() turns false and OnGameFinished is raised
// once. A negative count stops the drivers without finishing. While game() is false the drivers do nothing.
//
// The hint timer starts with StartGame and again with each accepted placement: after helperDelay seconds OnHelperFirst,
// 3 s later OnHelperSecond, and round again while the game runs. It may raise its stages once more after the end
// unless the scene calls StopHelper. Tooltip and ToolSwipe show a finger on the first piece not yet placed.
//
// The events are static: a scene subscribes in its Listen, which runs when it is enabled and again when disabled. All
// timing is game time.
class DragGame : public Component {
 public:
  // A target took the piece (every driver).
  static inline StaticEvent<Ref<DragGame_Child>, Ref<DragGame_Parent>> OnDropCorrect;
  // Drag control: a target refused the piece let go over it. Also a garment pushed off its target by another.
  static inline StaticEvent<Ref<DragGame_Child>, Ref<DragGame_Parent>> OnDropWrong;
  // Tap control: no target accepts the tapped piece.
  static inline StaticEvent<> OnDropWrongNoPar;
  // MoveBack has brought the piece home.
  static inline StaticEvent<Ref<DragGame_Child>> OnReturnedBack;
  static inline StaticEvent<> OnGameFinished;
  static inline StaticEvent<> OnHelperFirst, OnHelperSecond;
  // Drag control: a piece was picked up.
  static inline StaticEvent<> OnTouchMoney;
  // Drag control: the pointer went up, whether a piece was held or not. Tap control: it went down, anywhere.
  static inline StaticEvent<> OnDropMoney;

  static constexpr uint8_t kDefaultHelperDelay = 5;
  static constexpr float kSecondHintAfter = 3;

  bool game() const { return game_; }
  int partsLeft() const { return partsLeft_; }
  // The piece held (drag control), or what was tapped last (tap control).
  const Ref<SceneObject>& hit() const { return hit_; }
  bool pressed() const { return pressed_; }
  // The active pieces when the game started.
  const std::vector<Ref<DragGame_Child>>& child() const { return child_; }
  // After each placement by tap control or HardUpdateScene7: what IsCurrentCloth and IsCurrentHead said.
  bool isHitDress() const { return isHitDress_; }
  bool isHitHats() const { return isHitHats_; }
  const Ref<PlayerController>& zunaController_base() const { return zunaController_base_; }
  float helperTimer() const { return helperTimer_; }
  uint8_t helperDelay() const { return helperDelay_; }

  // Collects the active pieces, starts the game and its hint timer. Pieces keep their places and flags.
  virtual void StartGame();
  // Arms the next game: how many placements end it, and what counts as a piece. With `byName`, an object whose name
  // contains `namePart`; without, any. Either way only an object that carries a DragGame_Child.
  virtual void OverrideLevelParams(int parts, bool byName, std::string namePart, Ref<PlayerController> character);
  virtual void OverrideLevelParams(int parts, bool byName, std::string namePart);

  // Reads the saved control: tap control for the younger child, else drag control.
  void ReadControl();
  // Calls this frame's driver for the control read: `drag` (UpdateHard, or HardUpdateScene7 for garments) or
  // UpdateEasy.
  void Drive(void (DragGame::*drag)() = &DragGame::UpdateHard);

  // The drivers, one of which the scene calls every frame.
  void UpdateHard();
  void HardUpdateScene7();
  virtual void UpdateEasy();

  virtual void HelperUpdate();
  // For the dress-up game: whether the target now wears what was wished for.
  virtual bool IsCurrentCloth(const Ref<DragGame_Parent>& target);
  virtual bool IsCurrentHead(const Ref<DragGame_Parent>& target);
  // The matching rule.
  virtual bool CheckIsDropCorrect(const Ref<DragGame_Parent>& target, const Ref<SceneObject>& piece);
  // How a placed piece reaches its target; the base glides it there and then sorts it back down.
  virtual Steps MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to);
  // How a piece flies home: busyBack until it is there, then sorted back down, its size and state reset, and
  // OnReturnedBack.
  virtual Steps MoveBack(Ref<SceneObject> objectToMove);

  virtual void RunHelper();
  virtual void StopHelper();
  virtual void OverrideHelperDelay(uint8_t seconds) { helperDelay_ = seconds; }
  virtual Steps Helper();

  // A finger tapping, or swiping up from, the first piece not yet placed. Nothing when all are.
  void Tooltip();
  void ToolSwipe();
  // Sorts the family for a game: the mother, the father, the girl and the boy on layers of their own.
  void InitLayers();

  // A scene with its own first-frame hook replaces this one, which calls InitLayers.
  void OnFirstFrame() override { InitLayers(); }
  // The scene listens to the events while it is enabled (see Listen).
  void OnEnabled() override { Listen(true); }
  void OnDisabled() override { Listen(false); }

 protected:
  // Adds the scene's handlers to the events, or takes them away; the engine calls it when enabled and disabled.
  virtual void Listen(bool /*on*/) {}

  // Drag control (true) or tap control, as ReadControl found it.
  bool controlIsHard = true;
  bool game_ = false;
  int partsLeft_ = 0;
  Ref<SceneObject> hit_;
  bool pressed_ = false;
  std::vector<Ref<DragGame_Child>> child_;
  bool isHitDress_ = false, isHitHats_ = false;
  Ref<PlayerController> zunaController_base_;
  bool isGetByName_ = false;
  std::string nameChild_;
  float helperTimer_ = 0;
  StepsHandle ieHelper_;
  uint8_t helperDelay_ = kDefaultHelperDelay;

 private:
  void DragDriver(bool replacing);
  // False when the game has ended, or a negative count stopped it.
  bool KeepsPlaying();
  // The piece that the object is, for this game.
  Ref<DragGame_Child> PieceOf(const Ref<SceneObject>& object) const;
  void PickUp(const Ref<DragGame_Child>& piece, bool replacing);
  void Release(bool replacing);
  // Puts the piece on the target; `replacing` also records it there.
  void Place(const Ref<DragGame_Child>& piece, const Ref<DragGame_Parent>& target, bool replacing);
  void PushOffSamePart(const Ref<DragGame_Parent>& target, const Ref<DragGame_Child>& newcomer);
  void PlaceFirstFinger(void (DragGame_Child::*play)());
};
