/*
 * Glides a panel between its resting place and its open place, one step a frame. ShowPanel and
 * HidePanel start the coroutines that move it. OnOpen and OnHide, raised once it has arrived, flip
 * the two flags that decide whether it may hide.
 */
#include "game/minigames/volleyball/kit/panel.h"

#include "game/minigames/volleyball/menu/menu_controller.h"

namespace Assets::Scripts::All::Abstract {

namespace {

constexpr float kArrived = 0.1f;
constexpr Vec3 kMenuSpot{0, 8, 0}, kGameSpot{0, 0, 0};

}  // namespace

void Panel::Describe(Schema<Panel>& schema) {
  schema.Field("Effect", &Panel::effect);
  schema.Field("Speed", &Panel::Speed);
}

void Panel::OnFirstFrame() {
  CanShow = true;
  StartPos = object().position();
  OnOpen += {this, &Panel::Opened};
  OnHide += {this, &Panel::Hidden};
}

void Panel::Opened() {
  CanHide = true;
  CanShow = false;
}

void Panel::Hidden() {
  CanHide = false;
  CanShow = true;
}

void Panel::ShowPanel() {
  CanShow = true;
  object().set_active(true);
  Start(_ShowPanel());
}

void Panel::HidePanel() {
  if (CanHide) Start(_HidePanel());
}

Steps Panel::_ShowPanel() {
  const Vec3 target = Menu::MenuController::IsGame() ? kGameSpot : kMenuSpot;
  if (effect == Effect::Standart || effect == Effect::Sortie) {
    // Each step covers a share of the way left, so the panel would near the target without landing
    // on it. At 60 frames a second and speed 6 that share is a tenth: 8 units shrink to under 0.1
    // in 42 frames, and the rest is jumped.
    while (Distance(object().position(), target) > kArrived) {
      object().set_position(Lerp(object().position(), target, Speed * Time::delta()));
      co_await NextFrame();
    }
  }
  object().set_position(target);
  OnOpen();
}

Steps Panel::_HidePanel() {
  while (Distance(object().position(), StartPos) > kArrived) {
    object().set_position(Lerp(object().position(), StartPos, Speed * Time::delta()));
    // A show that has begun meanwhile takes over from here.
    if (CanShow) {
      // Hiding is refused again until the new show arrives and Opened allows it.
      CanHide = false;
      co_return;
    }
    co_await NextFrame();
  }
  object().set_position(StartPos);
  object().set_active(false);
  OnHide();
}

}  // namespace Assets::Scripts::All::Abstract
