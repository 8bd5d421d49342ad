#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace Zuv {

// Plain UI built in code, and the base of windows that are built so. Every object made has a UiRect.
// An `anchor` is (min x, min y, max x, max y); a `rect` is the anchored position and the size delta.
class CanvasConstructor {
 public:
  // The look of a built toggle: a flag that is green on the left when on, and red on the right when off.
  class ChangeToggle : public Component {
   public:
    void OnChange(bool isOn);

    Ref<UiImage> background;
    Ref<UiText> label;
    Ref<UiToggle> toggle;
    Event<ChangeToggle&, bool> OnChangeEvent;
  };

  // Makes the window's root, stretched over the canvas.
  CanvasConstructor(std::string nameObj, UiRect& canvasRect);

  // Its rectangle is `Get<UiRect>()`.
  static Canvas& CreateCanvas(std::string nameObj, Canvas::Space renderMode = Canvas::Space::Overlay);
  static UiRect& AddObject(std::string name, UiRect& parent);
  static UiRect& AddObject(std::string name, UiRect& parent, Vec4 anchor, const Rect& rect, float pivotX = 0.5f,
                           float pivotY = 0.5f);
  // A row and a column, which share their space evenly among what is added to them.
  static UiRect& AddHorizontal(UiRect& parent);
  static UiRect& AddVertical(UiRect& parent);

  static UiText& AddText(UiRect& parent, Vec2 anchorMin, Vec2 anchorMax, float height = 0);
  static UiText& AddText(UiRect& parent, Vec4 anchor, const Rect& rect, float pivotX = 0.5f, float pivotY = 0.5f);
  static UiButton& AddButton(UiRect& parent, std::string_view label, Action onClick);
  // `onChange` hears of later changes only.
  static UiToggle& AddToggle(UiRect& parent, std::string_view label, bool isOn, Delegate<ChangeToggle&, bool> onChange);
  // A vertical scroll view. Its `content()` hangs from the top.
  static UiScrollView& AddRectView(UiRect& parent, float contentHeight);
  static UiInputField& AddInputField(UiRect& parent);

 protected:
  Ref<SceneObject> baseObject;
  Ref<UiRect> baseTran;
};

}  // namespace Zuv
