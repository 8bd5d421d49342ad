/*
 * Runs the placing puzzles under drag or tap control. DragDriver lifts a piece, moves it with the
 * pointer and settles it in Release, while UpdateEasy looks for a target for the tapped piece;
 * both hand an accepted piece to Place. State and count change at once, and coroutines then glide
 * the piece to its target or home over the next frames. OverrideLevelParams must set the count
 * before the drivers run, because a started game with a count of 0 ends on its first driver frame.
 */
#include "game/toolkit/drag/drag_game.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/shell/progress.h"
#include "game/shell/static_params.h"

namespace {

using State = DragGame_Child_State;

// Each frame covers this times the frame's time of the way that is left.
constexpr float kFollowSpeed = 5, kPlaceSpeed = 10, kHomeSpeed = 5;
// Distances that count as arrived. Each frame covers just a share of the way left, so a glide gets
// close without landing exactly.
constexpr float kPlacedWithin = 0.005f, kHomeWithin = 0.05f;

void EnableCollider(const Ref<DragGame_Child>& piece, bool enabled) {
  if (const Ref<BoxCollider> collider = piece->Get<BoxCollider>()) collider->set_enabled(enabled);
}

Vec2 PointerInWorld() {
  const Ref<Camera> camera = Camera::main();
  return camera ? camera->ScreenToWorld(Input::pointer_position()) : Input::pointer_position();
}

}  // namespace

void DragGame::StartGame() {
  child_ = FindComponents<DragGame_Child>();
  game_ = true;
  RunHelper();
}

void DragGame::OverrideLevelParams(int parts, bool byName, std::string namePart, Ref<PlayerController> character) {
  // This call is virtual, so a scene that overrides the shorter form also sees the calls made with
  // a character.
  OverrideLevelParams(parts, byName, std::move(namePart));
  zunaController_base_ = std::move(character);
}

void DragGame::OverrideLevelParams(int parts, bool byName, std::string namePart) {
  partsLeft_ = parts;
  isGetByName_ = byName;
  nameChild_ = std::move(namePart);
}

bool DragGame::KeepsPlaying() {
  if (partsLeft_ > 0) return true;
  if (partsLeft_ == 0) {
    // Cleared before the event, so that a handler may call StartGame for the next round without
    // having it switched off again.
    game_ = false;
    OnGameFinished();
  }
  return false;
}

Ref<DragGame_Child> DragGame::PieceOf(const Ref<SceneObject>& object) const {
  // With the name part "coin", an object named "coin_2" passes and "bus" does not.
  if (!object || (isGetByName_ && object->name().find(nameChild_) == std::string::npos)) return {};
  return object->Get<DragGame_Child>();
}

void DragGame::ReadControl() { controlIsHard = !Progress::IsTapControl(); }

void DragGame::Drive(void (DragGame::*drag)()) { controlIsHard ? (this->*drag)() : UpdateEasy(); }

void DragGame::UpdateHard() { DragDriver(false); }

void DragGame::HardUpdateScene7() { DragDriver(true); }

void DragGame::DragDriver(bool replacing) {
  if (!game_) return;
  HelperUpdate();
  if (!KeepsPlaying()) return;

  if (Input::PointerWentDown()) {
    const Ref<SceneObject> touched = Physics::AtPointer().object();
    const Ref<DragGame_Child> piece = PieceOf(touched);
    // A piece already placed is in the state dropCorrect and is refused here, as is one still
    // flying home.
    if (piece && !piece->busyBack && piece->currentState == State::defaultState) {
      if (replacing && touched->parent()) piece->defaultPlace = touched->parent()->FindBelow("ClothPos");
      PickUp(piece, replacing);
    }
  }
  if (Input::PointerHeld() && PieceOf(hit_)) {
    // At 60 frames a second this covers about a twelfth of the remaining way per frame, so the
    // piece trails the pointer. Release therefore looks for the target under the pointer, not
    // under the piece.
    hit_->set_position(Lerp(hit_->xy(), PointerInWorld(), kFollowSpeed * Time::delta()));
  }
  if (Input::PointerWentUp()) Release(replacing);
}

void DragGame::PickUp(const Ref<DragGame_Child>& piece, bool replacing) {
  hit_ = &piece->object();
  OnTouchMoney();
  if (replacing) Log::Info("Picked up {} {}", piece->name(), EnumName(piece->currentState));
  pressed_ = true;
  // With its collider on, the held piece could be what the pointer hits on release, instead of the
  // target beneath it.
  EnableCollider(piece, false);
  piece->SetTemp_OrderInLayer();
  piece->SetTemp_SortingLayer();
  piece->SetState(State::drag);
}

void DragGame::Release(bool replacing) {
  OnDropMoney();
  pressed_ = false;
  const Ref<DragGame_Child> held = PieceOf(hit_);
  if (!held) return;
  // A touch that ended without the child lifting the finger (the system took it, or the app went away) is no drop.
  const Ref<DragGame_Parent> target = Input::PointerCanceled() ? nullptr : Physics::AtPointer().Get<DragGame_Parent>();
  if (target && CheckIsDropCorrect(target, hit_)) {
    if (replacing) {
      // Must come before Place, which records the newcomer on the target; the old garment has to
      // be found and removed first.
      if (target->isPrasentinArray(held)) PushOffSamePart(target, held);
      Log::Info("Message");
    }
    Place(held, target, replacing);
    return;
  }
  Log::Info("NOT_CORRECT");
  held->SetState(State::defaultState);
  // Touchable again at once, but busyBack keeps it from being picked up until MoveBack is done.
  EnableCollider(held, true);
  Start(MoveBack(hit_));
  // Raised before hit_ is cleared, so handlers can still read the piece from hit().
  if (target) OnDropWrong(held, target);
  hit_ = nullptr;
  Log::Info("dropWrong");
}

void DragGame::Place(const Ref<DragGame_Child>& piece, const Ref<DragGame_Parent>& target, bool replacing) {
  // The count below drops without waiting for this glide, so the game can finish while the piece
  // is still on its way.
  Start(MoveToCorrectPlace(&piece->object(), &target->object()));
  --partsLeft_;
  piece->placed = true;
  piece->SetState(State::dropCorrect);
  piece->DropCorret(target);
  piece->isDrag = true;
  OnDropCorrect(piece, target);
  if (replacing) {
    // Recorded before the two checks, so an override of them can find the new piece on the target.
    target->AddDragGameChildToArr(piece);
    isHitDress_ = IsCurrentCloth(target);
    isHitHats_ = IsCurrentHead(target);
  }
  hit_ = nullptr;
  RunHelper();
}

void DragGame::PushOffSamePart(const Ref<DragGame_Parent>& target, const Ref<DragGame_Child>& newcomer) {
  const Ref<DragGame_Child> old = target->GetDragGame_ChildSachType(newcomer);
  if (!old) return;
  Start(MoveBack(&old->object()));
  EnableCollider(old, true);
  // It flies home above the scene.
  old->SetTemp_OrderInLayer();
  old->SetTemp_SortingLayer();
  old->placed = false;
  old->SetState(State::defaultState);
  old->DropCorretBack(old);
  old->isDrag = false;
  target->RemoveDragGameChildFromArr(old);
  // Handlers run when the target has let go of the old piece, but before its parent and scale are
  // restored and the count goes up.
  OnDropWrong(old, target);
  old->object().set_parent(old->defaultParent);
  old->SetDefaultScele();
  // Takes back the count of the old placement. With 2 parts left it becomes 3, and the newcomer's
  // Place makes it 2 again, so a swap brings the end no closer.
  ++partsLeft_;
}

void DragGame::UpdateEasy() {
  if (!game_) return;
  HelperUpdate();
  if (partsLeft_ <= 0) {
    if (partsLeft_ == 0) {
      Log::Info("------------------");
      game_ = false;
      if (OnGameFinished->empty()) Log::Warning("OnGameFinished event has no subscribers");
      OnGameFinished();
    }
    return;
  }
  if (!Input::PointerWentDown()) return;

  // Set before the event, so its handlers can read what was tapped; it is null when nothing was
  // hit.
  hit_ = Physics::AtPointer().object();
  OnDropMoney();
  const Ref<DragGame_Child> piece = PieceOf(hit_);
  if (!piece || piece->busyBack) return;
  Ref<DragGame_Parent> target;
  for (const Ref<DragGame_Parent>& each : FindComponents<DragGame_Parent>()) {
    if (each->running() && CheckIsDropCorrect(each, hit_)) {
      target = each;
      break;
    }
  }
  if (!target) {
    OnDropWrongNoPar();
    return;
  }
  if (target->isPrasentinArray(piece)) PushOffSamePart(target, piece);
  EnableCollider(piece, false);
  piece->SetTemp_OrderInLayer();
  piece->SetTemp_SortingLayer();
  // Place clears hit_, which in tap control should go on naming the last tapped object, so it is
  // kept here and put back.
  const Ref<SceneObject> tapped = hit_;
  Place(piece, target, true);
  hit_ = tapped;
}

// A running total for scenes to read. Helper does not use it and times its own waits.
void DragGame::HelperUpdate() { helperTimer_ += Time::delta(); }

bool DragGame::IsCurrentCloth(const Ref<DragGame_Parent>&) { return false; }

bool DragGame::IsCurrentHead(const Ref<DragGame_Parent>&) { return false; }

bool DragGame::CheckIsDropCorrect(const Ref<DragGame_Parent>& target, const Ref<SceneObject>& piece) {
  const Ref<DragGame_Child> child = piece ? piece->Get<DragGame_Child>() : nullptr;
  return target && child && target->number == child->number;
}

// The references are taken by value because the coroutine outlives the call that started it.
// Either object may be destroyed between two frames, hence the checks on each round. If just the
// target vanishes during a wait, the piece stops where it is and is still sorted back down.
Steps DragGame::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
  do {
    if (!from || !to) co_return;
    from->set_position(Lerp(from->xy(), to->xy(), kPlaceSpeed * Time::delta()));
    co_await EndOfFrame();
  } while (from && to && Distance(from->xy(), to->xy()) > kPlacedWithin);
  if (const Ref<DragGame_Child> piece = from ? from->Get<DragGame_Child>() : nullptr) {
    piece->ReturnDefault_OrderInLayer();
    piece->ReturnDefault_SortingLayer();
  }
}

Steps DragGame::MoveBack(Ref<SceneObject> objectToMove) {
  const Ref<DragGame_Child> piece = objectToMove->Get<DragGame_Child>();
  piece->placed = false;
  // Blocks both pressing and tapping until the flight is over. An override must set and clear it
  // too, or the piece could be grabbed in flight or stay locked.
  piece->busyBack = true;
  do {
    // A piece destroyed on its way has nowhere to go.
    if (!piece) co_return;
    objectToMove->set_position(Lerp(objectToMove->xy(), piece->defaultPosition, kHomeSpeed * Time::delta()));
    co_await EndOfFrame();
  } while (piece && Distance(objectToMove->xy(), piece->defaultPosition) > kHomeWithin);
  if (!piece) co_return;
  piece->busyBack = false;
  piece->ReturnDefault_OrderInLayer();
  piece->ReturnDefault_SortingLayer();
  piece->currentState = State::defaultState;
  piece->set_size_CurrentTarget(piece->size_Default);
  // Comes last, so handlers find the piece with its order, state and size already reset.
  OnReturnedBack(piece);
}

void DragGame::RunHelper() {
  // Without this, each placement would add another hint timer beside the old one.
  ieHelper_.Stop();
  ieHelper_ = Start(Helper());
}

void DragGame::StopHelper() { ieHelper_.Stop(); }

Steps DragGame::Helper() {
  // With the default delay the hints come 5, 8, 13 and 16 seconds after the start. The delay is
  // read anew each round, so a changed one counts from the next round. The game flag is checked
  // just once per round.
  while (game_) {
    co_await Seconds(helperDelay_);
    OnHelperFirst();
    co_await Seconds(kSecondHintAfter);
    OnHelperSecond();
  }
}

void DragGame::PlaceFirstFinger(void (DragGame_Child::*play)()) {
  for (const Ref<DragGame_Child>& piece : child_) {
    // Here isDrag means placed, not held: Place sets it and PushOffSamePart clears it, so a
    // garment sent home can be hinted at again.
    if (piece && !piece->isDrag) {
      ((*piece).*play)();
      return;
    }
  }
}

void DragGame::Tooltip() { PlaceFirstFinger(&DragGame_Child::PlayFingerTap); }

void DragGame::ToolSwipe() { PlaceFirstFinger(&DragGame_Child::PlayFingerSwipeUp); }

void DragGame::InitLayers() {
  StaticParams::SetLayer("Brulo_mama", "up2");
  StaticParams::SetLayer("Brulo_papa", "up1");
  StaticParams::SetLayer("Zuna", "up4");
  StaticParams::SetLayer("Marvik", "up5");
  StaticParams::SetOrderInLayer("Marvik", 20);
}
