/*
 * Turns pointer events into clicks and hover changes for buttons in the world. The base class
 * guards the hover state with MouseOverLock and starts a coroutine on entering and on leaving, and
 * the subclasses override those coroutines to change the scale or the picture. A click goes
 * through OnClick, whose first handler passes it on to the actions set in the scene.
 */
#include "game/minigames/volleyball/kit/buttons.h"

#include "engine/graphics/sprite_view.h"

namespace Assets::Scripts::All::Buttons {

namespace {

// A tenth of the size either way, approached at this pace, until this close.
constexpr float kScaleShare = 0.1f, kScalePace = 3, kScaleClose = 0.01f;

}  // namespace

void Button::Describe(Schema<Button>& schema) { schema.Field("onClick", &Button::ClickedEvent); }

void Button::OnCreated() {
  OnClick += {this, [this] { ClickedEvent(); }};
}

void Button::OnPointerOver() {
  // Repeated events while the pointer stays on the button must not start a second coroutine.
  if (MouseOverLock) return;
  MouseOverLock = true;
  Start(_OnMouseOver());
}

void Button::OnPointerExit() {
  if (!MouseOverLock) return;
  MouseOverLock = false;
  Start(_OnMouseExit());
}

void Button::OnPointerUp() {
  if (OnClick.empty()) {
    Log::Error("OnClick not Set {}", object().path());
    return;
  }
  // A handler that throws is logged with the button's path, and the exception goes no further.
  try {
    OnClick();
  } catch (const std::exception&) {
    Log::Error("OnClick Error {}", object().path());
  }
}

void ScaleButton::Describe(Schema<ScaleButton>& schema) {
  schema.Inherit<Button>();
  schema.Field("Speed", &ScaleButton::Speed);
}

void ScaleButton::OnFirstFrame() {
  // Both targets are measured from this first scale and not from the current one, so repeated
  // hovering does not add up.
  _startScale = object().local_scale();
  _scleOffset = Vec3(kScaleShare * _startScale.x, kScaleShare * _startScale.y, 0);
}

Steps ScaleButton::_OnMouseOver() { return ScaleTowards(_startScale - _scleOffset, true); }

// Back to a tenth above the first size, not to the size itself.
Steps ScaleButton::_OnMouseExit() { return ScaleTowards(_startScale + _scleOffset, false); }

Steps ScaleButton::ScaleTowards(Vec3 target, bool while_over) {
  // The flag ends this coroutine as soon as the pointer crosses back, so shrinking and growing do
  // not pull against each other. In a frame of 0.02 seconds the scale covers 6% of the way left,
  // from 1 to 0.994 when the target is 0.9.
  while (Distance(object().local_scale(), target) > kScaleClose && MouseOverLock == while_over) {
    object().set_local_scale(Lerp(object().local_scale(), target, kScalePace * Time::delta()));
    co_await NextFrame();
  }
}

void SpriteButton::Describe(Schema<SpriteButton>& schema) {
  schema.Inherit<Button>();
  schema.Field("SelectButtonSprite", &SpriteButton::SelectButtonSprite);
}

void SpriteButton::OnFirstFrame() {
  _spriteRenderer = Get<SpriteView>();
  // Remembers the picture from the scene, which is shown again when the pointer leaves.
  if (_spriteRenderer) _buttonSprite = _spriteRenderer->sprite();
}

Steps SpriteButton::_OnMouseOver() {
  if (_spriteRenderer) _spriteRenderer->set_sprite(SelectButtonSprite);
  co_return;
}

Steps SpriteButton::_OnMouseExit() {
  if (_spriteRenderer) _spriteRenderer->set_sprite(_buttonSprite);
  co_return;
}

}  // namespace Assets::Scripts::All::Buttons
