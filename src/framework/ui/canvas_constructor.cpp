/*
 * Builds UI objects in code, without scene data. The AddObject overloads make the bare rectangles,
 * and the other builders put images, texts, layouts or controls on them, so each piece ends up as
 * a child of the `parent` it was given. The builders return references to what they made, which
 * lets a caller nest further pieces inside or adjust them. A built toggle also carries a
 * ChangeToggle, which redraws the flag and passes the change on to the caller.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_mask.h"

namespace Zuv {
namespace {

// The anchors are the parent's opposite corners, so a child with a zero size delta fills its
// parent.
constexpr Vec4 kStretched{0, 0, 1, 1};
constexpr Vec4 kTopEdge{0, 1, 1, 1};
constexpr float kSpacing = 7, kPadding = 3;
constexpr Color kButtonColor = Color::Bytes(255, 255, 255, 175);
constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1};
constexpr float kViewAlpha = 0.3f;
constexpr Color kOnColor = Color::Bytes(150, 220, 160), kOffColor = Color::Bytes(215, 160, 160);

UiRect& AddLayout(std::string name, UiRect& parent, UiLayout::Direction direction) {
  UiRect& rect = CanvasConstructor::AddObject(std::move(name), parent);
  const Ref<UiLayout> layout = rect.object().Add<UiLayout>();
  layout->set_direction(direction);
  layout->set_spacing(kSpacing);
  layout->set_padding(kPadding);
  layout->set_stretch(true);
  return rect;
}

UiImage& AddImage(UiRect& rect, Color color) {
  UiImage& image = *rect.object().Add<UiImage>();
  image.set_color(color);
  return image;
}

// These stand close together and are for grown fingers, so they are touched only where they are seen.
template <class Control>
Control& AddControl(std::string name, UiRect& parent, Color color) {
  Control& control =
      *AddImage(CanvasConstructor::AddObject(std::move(name), parent), color).object().template Add<Control>();
  control.set_hit_size({});
  return control;
}

UiText& AddLabel(UiRect& parent, std::string_view label) {
  UiText& text = CanvasConstructor::AddText(parent, Vec2(0), Vec2(1));
  text.set_text(label);
  return text;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  // The flag is moved and coloured before the event goes out, so a subscriber that restyles
  // `background` or `label` has the last word.
  background->rect().set_anchors(isOn ? Anchors{{0, 0}, {0.5f, 1}} : Anchors{{0.5f, 0}, {1, 1}});
  background->set_color(isOn ? kOnColor : kOffColor);
  OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj, UiRect& canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect, kStretched, {})) {
  // Members are initialised in the order of their declaration, and baseObject stands before
  // baseTran. It is therefore taken here, once baseTran is set, and not in the initialiser list.
  baseObject = baseTran->object();
}

Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, Canvas::Space renderMode) {
  Canvas& canvas = *SceneObject::Create(std::move(nameObj))->Add<Canvas>();
  canvas.set_space(renderMode);
  return canvas;
}

UiRect& CanvasConstructor::AddObject(std::string name, UiRect& parent) {
  return *SceneObject::Create(std::move(name), parent.object())->Add<UiRect>();
}

UiRect& CanvasConstructor::AddObject(std::string name, UiRect& parent, Vec4 anchor, const Rect& rect, float pivotX,
                                     float pivotY) {
  UiRect& made = AddObject(std::move(name), parent);
  made.set_pivot({pivotX, pivotY});
  made.set_anchors({{anchor.x, anchor.y}, {anchor.z, anchor.w}});
  made.set_anchored_position(rect.min());
  made.set_size_delta(rect.size());
  return made;
}

UiRect& CanvasConstructor::AddHorizontal(UiRect& parent) {
  return AddLayout("Horizontal", parent, UiLayout::Direction::Row);
}

UiRect& CanvasConstructor::AddVertical(UiRect& parent) {
  return AddLayout("Vertical", parent, UiLayout::Direction::Column);
}

// The height is a size delta, added to the span between the anchors. With both anchors at y = 1, a
// height of 30 makes the text 30 tall; with anchors from 0 to 1 and height 0, as AddLabel has it,
// the text is as tall as its parent.
UiText& CanvasConstructor::AddText(UiRect& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
  return AddText(parent, Vec4(anchorMin, anchorMax), {0, 0, 0, height});
}

UiText& CanvasConstructor::AddText(UiRect& parent, Vec4 anchor, const Rect& rect, float pivotX, float pivotY) {
  UiText& text = *AddObject("Text", parent, anchor, rect, pivotX, pivotY).object().Add<UiText>();
  text.set_color(kBlack);
  text.style().best_fit = true;
  text.style().bold = false;
  return text;
}

UiButton& CanvasConstructor::AddButton(UiRect& parent, std::string_view label, Action onClick) {
  UiButton& button = AddControl<UiButton>("Button", parent, kButtonColor);
  AddLabel(button.rect(), label);
  button.OnClick += std::move(onClick);
  return button;
}

UiToggle& CanvasConstructor::AddToggle(UiRect& parent, std::string_view label, bool isOn,
                                       Delegate<ChangeToggle&, bool> onChange) {
  UiToggle& toggle = AddControl<UiToggle>("Toggle", parent, kGrey);
  toggle.set_squash(0);
  // Set before the subscription below, so the first value does not reach ChangeToggle::OnChange
  // from here.
  toggle.set_on(isOn);

  ChangeToggle& look = *toggle.object().Add<ChangeToggle>();
  look.background = AddImage(AddObject("Flag", toggle.rect(), kStretched, {}), kWhite);
  look.label = AddLabel(toggle.rect(), label);
  look.toggle = toggle;
  // A change goes from the toggle to ChangeToggle::OnChange and on to OnChangeEvent. The caller's
  // callback thus receives the ChangeToggle, through which it can reach the label, the flag and
  // the toggle.
  toggle.OnChanged += {look, &ChangeToggle::OnChange};
  // Draws the first state by hand, as the toggle was set before anything listened. `onChange` must
  // be attached after this line, or it would be called for the first state too.
  look.OnChange(isOn);
  look.OnChangeEvent += std::move(onChange);
  return toggle;
}

UiScrollView& CanvasConstructor::AddRectView(UiRect& parent, float contentHeight) {
  UiRect& window = AddObject("RectView", parent);
  window.set_pivot({0.5f, 1});
  AddImage(window, kGrey.WithAlpha(kViewAlpha));
  window.object().Add<UiMask>();
  UiScrollView& view = *window.object().Add<UiScrollView>();
  // Anchored to the window's top edge with its pivot at the top, the content takes the window's
  // width and reaches `contentHeight` downwards. The window's mask cuts off what does not fit.
  view.set_content(AddObject("Content", window, kTopEdge, {0, 0, 0, contentHeight}, 0.5f, 1));
  return view;
}

UiInputField& CanvasConstructor::AddInputField(UiRect& parent) {
  UiInputField& field = AddControl<UiInputField>("InputField", parent, kWhite);
  UiText& text = AddLabel(field.rect(), "");
  // Rich text is off so that tags typed into the field are not taken as markup.
  text.style().rich = false;
  field.set_label(text);
  return field;
}

}  // namespace Zuv
