// How the child serves a stage: the tap control that the shop arms, the drag control that it does not, the glides of
// the copies, the girl's praise and the finger hint.
#include "game/scenes/scene12/ice_cream_shop.h"
#include "game/toolkit/drag/drag_piece.h"
#include "game/toolkit/drag/drop_target.h"

namespace {

// A glide covers a fraction of what is left and so would never quite arrive; these distances
// decide when it counts as there.
constexpr float kGlideSpeed = 5, kPlacedWithin = 0.005f, kHomeWithin = 0.05f;
constexpr float kFingerScale = 0.8f, kFingerTilt = 25;

const std::vector<std::string> kPraise{"zb-41", "zb-42", "zb-43", "zb-44", "zb-45", "zb-46", "zb-47"};
const std::vector<std::string> kNotThat{"zb-38", "zb-40", "zb-48", "zb-49", "zb-50", "zb-51"};

// None when the pointer is over no collider.
Ref<SceneObject> AtPointer() {
  const Hit found = Physics::AtPointer();
  return found.collider ? Ref<SceneObject>(found.collider->object()) : Ref<SceneObject>{};
}

Vec2 PointerInWorld() { return Camera::main()->ScreenToWorld(Input::pointer_position()); }

// One frame of a glide: a fraction of the way that is left, in x and y, with z 0.
void GlideStep(SceneObject& moving, Vec2 to) {
  const Vec2 from = moving.xy();
  // At 60 frames a second a step covers 5/60, a twelfth, of the way left. The cap at 1 keeps a
  // frame longer than 0.2 seconds from overshooting.
  moving.set_position(Vec3(from + (to - from) * std::min(1.f, kGlideSpeed * Time::delta()), 0));
}

}  // namespace

// Arms the tap control. An empty target means that the tapped item itself is reported and no copy
// is made; a target that contains "FineryPos" is sought on the cone being filled, and any other in
// the whole scene.
void Scene12::OverrideParamsEasy(int parts_left, bool by_name, std::string name_part, std::string target) {
  partsLeft = parts_left;
  nameChild = std::move(name_part);
  nameTarget = std::move(target);
  isGetByName = by_name;
  gameEasy = true;
  TurnOffOtherItems();
  Log::Info("{}    {}", EnumName(currentOrder.currentIngredientBaseType),
            EnumName(currentOrder.currentTargetIngredientType));
}

// Arms the drag control. It takes no target, since the copy goes to whatever drop target lies
// under the pointer at release. With by_name false, name_part is ignored and any piece can be
// picked up.
void Scene12::OverrideParams(int parts_left, bool by_name, std::string name_part) {
  partsLeft = parts_left;
  nameChild = std::move(name_part);
  isGetByName = by_name;
  game = true;
  TurnOffOtherItems();
  Log::Info("{}    {}", EnumName(currentOrder.currentIngredientBaseType),
            EnumName(currentOrder.currentTargetIngredientType));
}

Ref<SceneObject> Scene12::Duplicate(const SceneObject& item) {
  const Ref<SceneObject> pattern = Template::Load(fmt::format("Scene12/{}", item.name()));
  if (!pattern) {
    Log::Error("There is no template Scene12/{} to copy", item.name());
    return {};
  }
  const Ref<SceneObject> copy = pattern->Copy(Vec3(item.xy(), item.position().z));
  // SwitchLayerIceCream later collects the copies by this tag.
  copy->set_tag("duplicate");
  // At release UpdateHard looks for the drop target under the pointer, and an enabled collider on
  // the copy could be found in its place.
  if (const Ref<BoxCollider> collider = copy->Get<BoxCollider>()) collider->set_enabled(false);
  // The piece records its sorting only on its first frame, so the copy is lifted here, and keeps that as its own.
  if (const Ref<DragGame_Child> piece = copy->Get<DragGame_Child>()) {
    for (const Ref<SpriteView>& sprite : copy->GetAllBelow<SpriteView>(Among::All)) {
      sprite->set_order(sprite->order() + piece->dragOrderInLayer);
    }
  }
  return copy;
}

// Handles one frame of the tap control and takes one tap at most. A tap that fails a check returns
// before partsLeft is lowered, so the stage goes on waiting. After the last serving, the next call
// finds the count at zero and ends the stage.
void Scene12::UpdateEasy() {
  if (!gameEasy) return;
  if (partsLeft <= 0) {
    if (partsLeft == 0) {
      goDuplicate = {};
      hit = {};
      // The control is switched off before the event, so that a listener that arms the next stage
      // does not have its flag cleared again.
      gameEasy = false;
      OnGameFinished();
    }
    return;
  }
  if (!Input::PointerWentDown()) return;
  hit = AtPointer();
  if (!hit || !NameHas(hit->name(), nameChild)) return;
  const Ref<Scene12_Ingredient> item = hit->Get<Scene12_Ingredient>();
  const Ref<DragGame_Child> piece = hit->Get<DragGame_Child>();
  if (!item || !piece) {
    Log::Warning("{} is no ingredient that can be served", hit->name());
    return;
  }
  if (TapChooses()) currentOrder.currentTargetIngredientType = item->currentIngredientType;
  if (piece->busyBack) return;

  const std::string& name = hit->name();
  if (NameHas(name, "icecream_")) {
    StopFingerTutorial();
    IndicatorOn(currentOrder.currentTargetIngredientType, mas_IndicatorIceCreame, "Lever");
  }
  if (NameHas(name, "syrup_")) {
    IndicatorOn(currentOrder.currentTargetIngredientType, mas_IndicatorSirop, "Indicator");
    StopFingerTutorial();
  }

  if (!nameTarget.empty()) {
    // The goal is found first, so that a stage whose goal or template is missing stays open for another tap.
    Ref<SceneObject> goal;
    if (NameHas(nameTarget, "FineryPos")) {
      if (currentOrder.currentRojok) {
        // The walk does not stop at a match: if several active parts fit, the last one visited
        // becomes the goal.
        currentOrder.currentRojok->ForEach(Among::Active, [&](SceneObject& part) {
          if (!IsFineryGoal(part)) return;
          StopFingerTutorial();
          goal = part;
        });
      }
    } else {
      goal = FindObject(nameTarget);
    }
    if (!goal) {
      Log::Error("{} has nowhere to go: there is no {}", name, nameTarget);
      return;
    }
    const Ref<SceneObject> copy = Duplicate(*hit);
    if (!copy) return;
    goDuplicate = copy;
    const Ref<DragGame_Child> copied = copy->GetOrAdd<DragGame_Child>();
    // Whatever may already be moving the copy is stopped first, so that a single glide drives it.
    copied->currentCoroutine.Stop();
    copied->currentCoroutine = Start(MoveToCorrectPlace(copy, goal));
    copy->set_parent(goal);
    copied->placed = true;
    if (!OnDropCorrectOnePar->empty()) OnDropCorrectOnePar(*copied);
  } else if (!OnDropCorrectOnePar->empty()) {
    // With no goal there is no copy, and the listeners get the piece on the counter.
    OnDropCorrectOnePar(*piece);
  }

  --partsLeft;
  // The kind is read from the component, not from the name. A cone served without a goal made no
  // copy, and StoreCurrentRojok then ignores an empty goDuplicate.
  if (item->currentIngreientBaseType == IngredientBaseType::rojok) {
    StopFingerTutorial();
    StoreCurrentRojok(goDuplicate);
  }
}

// Handles one frame of the drag control: a press makes a copy, the copy trails the pointer while
// held, and a release places it or sends it home. Through the drag, hit stays on the counter item
// that was pressed, because the release needs its name and its home.
void Scene12::UpdateHard() {
  if (!game) return;
  if (partsLeft <= 0) {
    if (partsLeft == 0) {
      // Cleared before the event for the same reason as in UpdateEasy: a listener may arm the
      // control again.
      game = false;
      OnGameFinished();
    }
    return;
  }
  if (Input::PointerWentDown()) {
    hit = AtPointer();
    const Ref<DragGame_Child> piece = hit ? hit->Get<DragGame_Child>() : nullptr;
    const bool named = hit && (isGetByName ? NameHas(hit->name(), nameChild) : static_cast<bool>(piece));
    if (named && piece && !piece->busyBack) {
      if (const Ref<SceneObject> copy = Duplicate(*hit)) {
        pressed = true;
        goDuplicate = copy;
        const Ref<Scene12_Ingredient> kind = copy->Get<Scene12_Ingredient>();
        if (kind && kind->currentIngreientBaseType == IngredientBaseType::rojok) {
          StoreCurrentRojok(copy);
          Log::Info("ROJOK");
        }
      }
    }
  }
  // The copy eases after the pointer and may lag behind it. The drop is judged by where the
  // pointer is, not the copy.
  if (pressed && goDuplicate) GlideStep(*goDuplicate, PointerInWorld());
  if (!Input::PointerWentUp() || !pressed) return;

  pressed = false;
  const Ref<SceneObject> copy = goDuplicate;
  const Ref<DragGame_Child> copied = copy->GetOrAdd<DragGame_Child>();
  const Ref<SceneObject> under = AtPointer();
  if (const Ref<DragGame_Parent> target = under ? under->Get<DragGame_Parent>() : nullptr) {
    // The pressed item is right when its object name equals the target type's name, so an item
    // named syrup_Kiwi fits only while syrup_Kiwi is the target.
    if (hit && EnumName(currentOrder.currentTargetIngredientType) == hit->name()) {
      copied->currentCoroutine.Stop();
      copied->currentCoroutine = Start(MoveToCorrectPlace(copy, under));
      copy->set_parent(under);
      --partsLeft;
      copied->placed = true;
      OnDropCorrect(*copied, *target);
      Log::Info("TRUE");
    } else if (const Ref<DragGame_Child> pressed_piece = hit ? hit->Get<DragGame_Child>() : nullptr) {
      // A wrong drop reports the counter item, since the copy is about to glide home and be
      // destroyed.
      OnDropWrong(*pressed_piece, *target);
      Log::Info("FALSE");
    }
  }
  const Ref<Scene12_Ingredient> kind = copy->Get<Scene12_Ingredient>();
  // A copy placed right stays, unless its ingredient asks to move back. One dropped wrongly, or
  // beside any target, goes on to the glide home.
  if (copied->placed && kind && !kind->isNeedMoveBackAfterTrueMove) return;
  const Ref<DragGame_Child> home = hit ? hit->Get<DragGame_Child>() : nullptr;
  if (!home) return;
  if (const Ref<BoxCollider> collider = hit->Get<BoxCollider>()) collider->set_enabled(true);
  // A glide to the target may have been started above, and two glides would pull the copy both
  // ways.
  copied->currentCoroutine.Stop();
  copied->currentCoroutine = Start(MoveBack(copy, home, true));
  hit = {};
  Log::Info("TRUE2");
}

// Glides one object to another and marks the piece as moving meanwhile, which SetLayer waits for.
// The goal's position is read anew in each step, so a moving goal is followed. Either object may
// vanish between frames, hence the check at the top of the loop. At least one step is made, even
// when the two already coincide.
Steps Scene12::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
  const Ref<DragGame_Child> piece = from->Get<DragGame_Child>();
  if (piece) piece->isInMoveNow = true;
  for (bool first = true;; first = false) {
    if (!from || !to) co_return;
    if (!first && Distance(from->xy(), to->xy()) <= kPlacedWithin) break;
    GlideStep(*from, to->xy());
    co_await EndOfFrame();
  }
  if (piece) piece->isInMoveNow = false;
}

// Glides a piece to the resting place recorded by home, which for a copy is the counter item it
// was made from. While it travels, busyBack is set on the moving piece, not on home.
Steps Scene12::MoveBack(Ref<SceneObject> moving, Ref<DragGame_Child> home, bool destroy) {
  const Ref<DragGame_Child> piece = moving->GetOrAdd<DragGame_Child>();
  piece->placed = false;
  piece->busyBack = true;
  for (bool first = true;; first = false) {
    if (!moving || !home) co_return;
    if (!first && Distance(moving->xy(), home->defaultPosition) <= kHomeWithin) break;
    GlideStep(*moving, home->defaultPosition);
    co_await EndOfFrame();
  }
  piece->busyBack = false;
  // This matters when destroy is false and the piece stays in the scene.
  piece->ReturnDefault_OrderInLayer();
  if (destroy) Destroy(moving);
}

// Waits until the piece is marked as moving, then gives it back its own sorting order, which
// undoes the lift made in OnDropCorrectMet. The piece can vanish during the wait, so it is checked
// again after the loop.
Steps Scene12::SetLayer(Ref<DragGame_Child> piece) {
  while (piece && !piece->isInMoveNow) co_await EndOfFrame();
  if (!piece) co_return;
  piece->ReturnDefault_OrderInLayer();
  Log::Info("Princess was resqued!");
}

// An empty cone changes nothing: the one being filled is kept.
void Scene12::StoreCurrentRojok(const Ref<SceneObject>& cone) {
  if (cone) currentOrder.currentRojok = cone;
}

// Numbers the copies' sprites from 1 in the order the search returns them. Dropping the tag
// afterwards means that a later call touches only copies made since, and counts from 1 again. A
// copy without a sprite uses up no number.
void Scene12::SwitchLayerIceCream() {
  int order = 0;
  for (const Ref<SceneObject>& copy : FindTagged("duplicate")) {
    if (const Ref<SpriteView> sprite = copy->GetBelow<SpriteView>(Among::All)) sprite->set_order(++order);
    copy->set_tag("Untagged");
  }
}

void Scene12::PlayFingerTutorial1(const Ref<SceneObject>& target) {
  Log::Info("_______PLAY_FINGER_TUTORIAL_______");
  if (!target) return;
  // The tap repeats without end, so the hint stays until StopFingerTutorial is called.
  fingerTutorial = Zuv_Tutorials::FingerTutorial(Tap(target).SetLoops(Tween::kEndless));
  if (const Ref<Zuv_Tutorials::Finger> finger = fingerTutorial.GetFinger()) {
    finger->SetScale(kFingerScale);
    finger->SetEulerAngle(Vec3(0, 0, kFingerTilt));
  }
  fingerTutorial.Play();
}

// Also cancels a delayed hint that has not appeared yet, so that it cannot pop up after the child
// has acted. UpdateEasy calls it whether or not a hint is showing.
void Scene12::StopFingerTutorial() {
  delayTutor.Stop();
  delayTutor = {};
  Log::Info("_______STOP_FINGER_TUTORIAL_______");
  if (fingerTutorial) fingerTutorial.Stop();
}

// The girl answers what the child did.

void Scene12::OnDropCorrectOneParMet(DragGame_Child& /*piece*/) {
  Log::Info("OnDropCorrectMet!!");
  Start(StaticParams::Say(zunaController, kPraise, true));
}

void Scene12::OnDropWrongOneParMet(DragGame_Child& /*piece*/) {
  Log::Info("OnDropWrongMet");
  Start(StaticParams::Say(zunaController, kNotThat, true));
}

void Scene12::OnDropWrongMet(DragGame_Child& /*piece*/, DragGame_Parent& /*target*/) {
  Log::Info("OnDropWrongMet");
  Log::Info("CORRECT_FALSE");
  Start(StaticParams::Say(zunaController, kNotThat, true));
}

// UpdateHard raises this once the copy is already gliding to the drop target. A decoration is then
// sent on to its own place on the cone, while other pieces keep their glide. With no cone stored,
// only the praise is given.
void Scene12::OnDropCorrectMet(DragGame_Child& piece, DragGame_Parent& /*target*/) {
  Log::Info("OnDropCorrectMet");
  Start(StaticParams::Say(zunaController, kPraise, true));
  if (!NameHas(piece.object().name(), "finery") || !currentOrder.currentRojok) return;
  const Ref<Scene12_Ingredient> cone = currentOrder.currentRojok->Get<Scene12_Ingredient>();
  const Ref<SceneObject> anchor = cone ? cone->GetFineryPos(piece) : nullptr;
  if (!anchor) {
    Log::Error("The cone has no place for {}", piece.object().name());
    return;
  }
  // The lift lets the piece show in front during the glide; the old one must stop before the new
  // one starts, as both would move the same object.
  piece.SetTemp_OrderInLayer();
  piece.currentCoroutine.Stop();
  piece.currentCoroutine = Start(MoveToCorrectPlace(piece.object(), anchor));
  Start(SetLayer(piece));
}
