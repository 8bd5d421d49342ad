/*
 * Moves the hangers of a rail frame by frame: it takes back refilled hangers, finds the two ends,
 * wraps and drops hangers there, and then shifts the rest by the drag or the glide. Touch is read
 * after that, so a swipe takes effect on the following frame, and the idle drift comes last. Drag
 * and glide state is shared between rails, while the hanger list, direction and timers belong to
 * one.
 */
#include "game/scenes/scene7/hanger_carousel.h"

#include "framework/ui/pause_manager.h"
#include "game/scenes/scene7/dress_up.h"

namespace {

constexpr char kHangerSound[] = "вешалки";

bool HoldsGarment(const SceneObject& hanger) { return static_cast<bool>(hanger.GetBelow<Entity>(Among::All)); }

}  // namespace

void SmoothScroll::Describe(Schema<SmoothScroll>& schema) { schema.Field("isNeedScroll", &SmoothScroll::isNeedScroll); }

void ScrollBase::Describe(Schema<ScrollBase>& schema) {
  schema.Field("distanceBetween", &ScrollBase::distanceBetween);
  schema.Field("fResistanceFactor", &ScrollBase::fResistanceFactor);
  schema.Field("fStopThreashold", &ScrollBase::fStopThreashold);
}

void ScrollBase::OnCreated() {
  BorderPosLeft = FindObject("BorderPosLeft");
  BorderPosRight = FindObject("BorderPosRight");
}

// Spaces the hangers evenly from the first: starting at -3 with a distance of 1.5 they hang at -3,
// -1.5 and 0. Their own y and z stay.
void ScrollBase::OnFirstFrame() {
  for (const Ref<SceneObject>& child : object().children()) {
    if (const Ref<SmoothScroll> hanger = child->Get<SmoothScroll>()) list_items.push_back(hanger);
  }
  if (list_items.empty()) return;
  const float first = list_items.front()->object().local_position().x;
  for (size_t i = 0; i < list_items.size(); ++i) {
    SceneObject& hanger = list_items[i]->object();
    const Vec3 at = hanger.local_position();
    hanger.set_local_position(Vec3(first + distanceBetween * static_cast<float>(i), at.y, at.z));
  }
}

Vec3 ScrollBase::HitPoint() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return Vec3(0);
  return Vec3(camera->ScreenToWorld(Input::pointer_position()), 0);
}

void ScrollBase::OnFrame() {
  if (Zuv::PauseManager::IsPaused()) return;
  // Has to come before FindEnds, as a returning hanger may be the new end.
  Rejoin();
  FindEnds();
  // A rail with no hanger left has nothing to move; the touch is still heard.
  if (lastLeftMove && BorderPosLeft && BorderPosRight) {
    WrapAround();
    DropOut();
    if (*bIsDragNow_) {
      MoveAll(*dragX_);
      // A drag with no sideways step, such as one straight up, lapses after more than a second.
      if (*dragX_ != 0) {
        dragTimer = 0;
      } else if ((dragTimer += Time::delta()) > kStillDragEnds) {
        dragTimer = 0;
        *bIsDragNow_ = false;
      }
    } else if (*bTranslating_) {
      MoveAll(v3Delta_->x);
      *v3Delta_ *= fResistanceFactor;
      // With a factor of 0.9 and a limit of 0.01, a step of 0.2 shrunk once a frame stops after 29
      // frames.
      if (glm::length(*v3Delta_) < fStopThreashold) *bTranslating_ = false;
    }
  }
  Touch();
  if (lastLeftMove) Drift();
}

// Compares positions, because wrapping changes the order on the rail but not in the list. An empty
// list leaves both ends null.
void ScrollBase::FindEnds() {
  lastLeftMove = lastRightMove = nullptr;
  for (const Ref<SmoothScroll>& each : list_items) {
    const Ref<SceneObject> hanger = &each->object();
    if (!lastLeftMove || hanger->xy().x < lastLeftMove->xy().x) lastLeftMove = hanger;
    if (!lastRightMove || hanger->xy().x > lastRightMove->xy().x) lastRightMove = hanger;
  }
}

// Brings round one hanger a frame. Moving right with the border at -5, the leftmost at -4.8 and a
// spacing of 1.5, the rightmost jumps to -6.3. A zero step keeps the last direction.
void ScrollBase::WrapAround() {
  if (*dragX_ > 0) {
    isLasrRightScroll = true;
  } else if (*dragX_ < 0) {
    isLasrRightScroll = false;
  }
  if (isLasrRightScroll) {
    if (lastLeftMove->xy().x > BorderPosLeft->xy().x) {
      lastRightMove->set_position(Vec3(lastLeftMove->xy().x - distanceBetween, lastRightMove->xy().y, 0));
    }
  } else if (lastRightMove->xy().x < BorderPosRight->xy().x) {
    lastLeftMove->set_position(Vec3(lastRightMove->xy().x + distanceBetween, lastLeftMove->xy().y, 0));
  }
}

void ScrollBase::DropOut() {
  for (auto each = list_items.begin(); each != list_items.end(); ++each) {
    SceneObject& hanger = (*each)->object();
    const bool beyond =
        isLasrRightScroll ? hanger.xy().x < BorderPosLeft->xy().x : hanger.xy().x > BorderPosRight->xy().x;
    if (beyond) {
      if (HoldsGarment(hanger) && (*each)->isNeedScroll) continue;
      // Erasing invalidates the iterator, so the loop ends here and the other hangers are looked
      // at on the next frame.
      list_items.erase(each);
      return;
    }
    hanger.set_active(true);
  }
}

void ScrollBase::Rejoin() {
  // A hanger that dropped out gets its garment back when that garment is sent home: it comes round again, one
  // spacing beyond the hangers at the end where they come in.
  for (const Ref<SceneObject>& child : object().children()) {
    const Ref<SmoothScroll> hanger = child->Get<SmoothScroll>();
    if (!hanger || !hanger->isNeedScroll || std::ranges::find(list_items, hanger) != list_items.end()) continue;
    if (!HoldsGarment(*child)) continue;
    // Repeated for each returning hanger, so that two coming back in one frame line up instead of
    // sharing a place.
    FindEnds();
    if (lastLeftMove) {
      const float x =
          isLasrRightScroll ? lastLeftMove->xy().x - distanceBetween : lastRightMove->xy().x + distanceBetween;
      child->set_position(Vec3(x, child->xy().y, child->position().z));
    }
    list_items.push_back(hanger);
  }
}

void ScrollBase::MoveAll(float dx) {
  for (const Ref<SmoothScroll>& each : list_items) {
    SceneObject& hanger = each->object();
    const Vec3 at = hanger.local_position();
    hanger.set_local_position(Vec3(at.x + dx, at.y, at.z));
  }
}

void ScrollBase::Touch() {
  // The frame of the release may count no touches, so it is tested for as well; otherwise the
  // sound would play on.
  if (Input::touch_count() == 0 && !Input::PointerWentUp()) {
    timerNoAction += Time::delta();
    return;
  }
  timerNoAction = 0;
  const Vec3 hit = HitPoint();
  if (Input::PointerWentDown()) {
    SFX::PlayLoop(kHangerSound, 1);
    *bTranslating_ = false;
    v3StartPos = v3LastPos = hit;
    fStartTime = Time::now();
  } else if (Input::PointerWentUp()) {
    *bIsDragNow_ = false;
    SFX::StopLoop(kHangerSound);
    // A touch that the system took is no swipe; nor is one that ends when it began, which has no speed.
    const double seconds = Time::now() - fStartTime;
    if (Input::PointerCanceled() || seconds <= 0) return;
    *v3Delta_ = (hit - v3StartPos) / static_cast<float>(seconds) * Time::delta();
    *bTranslating_ = true;
  } else if (Input::PointerHeld() && hit != v3LastPos) {
    *bIsDragNow_ = true;
    *dragX_ = std::clamp(hit.x - v3LastPos.x, -kMostStep, kMostStep);
    // Stores the full position although the step was limited: of a jump of 1.7 the rail moves 1
    // and the rest is dropped, not caught up later.
    v3LastPos = hit;
  }
}

// Goes on in the last direction after a tenth of a second without touch. The step is per frame:
// 0.04 at 60 frames a second makes 2.4 units a second.
void ScrollBase::Drift() {
  const Ref<Scene7> room = Scene7::instance();
  if (timerNoAction <= kIdleBeforeDrift || !room || !room->busy) return;
  *dragX_ = isLasrRightScroll ? kDriftStep : -kDriftStep;
  MoveAll(*dragX_);
}
