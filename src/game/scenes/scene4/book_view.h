#pragma once

#include "engine/prelude.h"

// Gives the camera beside it at least `width` units in view, so that the book and the children beside it fit a
// narrow screen too.
class BookView final : public Component {
 public:
  static void Describe(Schema<BookView>& schema) { schema.Field("width", &BookView::width_); }

  void OnFirstFrame() override;

 private:
  float width_ = 16;
};
