#pragma once

#include "engine/prelude.h"

// Gives the camera beside it at least `width` units in view, between margins of `margin` canvas units (of the 1080
// that the screen is high) at either side, so that the book and what stands beside it fit a narrow screen too, clear
// of the buttons in the top corners. With `keepTop` a view so grown keeps its top edge: what it gains lies below.
// It does so as the scene is made, so that whatever is placed by the view finds it done.
class BookView final : public Component {
 public:
  static void Describe(Schema<BookView>& schema) {
    schema.Field("width", &BookView::width_);
    schema.Field("margin", &BookView::margin_);
    schema.Field("keepTop", &BookView::keep_top_);
  }

  void OnCreated() override;

 private:
  float width_ = 16, margin_ = 0;
  bool keep_top_ = false;
};
