#include "game/toolkit/book_anim.h"

#include "game/shell/sfx.h"

void book_anim::Describe(Schema<book_anim>& schema) {
  schema.Field("one", &book_anim::one_);
  schema.Action("Order", &book_anim::Order);
  schema.Action("AnimEnd", &book_anim::AnimEnd);
  schema.Action("PageSound", &book_anim::PageSound);
}

void book_anim::PageSound() { SFX::Play("открывает книги, дает деньги"); }
