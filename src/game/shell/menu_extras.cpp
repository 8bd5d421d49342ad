/*
 * Wires a button to the animation that closes the book, and publishes the action names of the
 * banner marker.
 */
#include "game/shell/menu_extras.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_button.h"

void BtnBack::Describe(Schema<BtnBack>& schema) {
  schema.Field("btnBack", &BtnBack::btnBack).Required();
  schema.Field("animBock", &BtnBack::animBock).Required();
  schema.Action("Back", &BtnBack::Back);
}

// Plays the animation and nothing more: no menu state changes here.
void BtnBack::Back() { animBock->Play("Close_book_menu 1"); }

void BtnBack::OnEnabled() { btnBack->OnClick += {this, &BtnBack::Back}; }

void BtnBack::OnDisabled() {
  // The button may already have been destroyed when this component is disabled.
  if (btnBack) btnBack->OnClick -= {this, &BtnBack::Back};
}

void MoveBanner::Describe(Schema<MoveBanner>& schema) {
  schema.Action("MoeToTop", &MoveBanner::MoeToTop);
  schema.Action("MoeToBottom", &MoveBanner::MoeToBottom);
}
