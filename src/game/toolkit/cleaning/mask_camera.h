#pragma once

#include "engine/graphics/sprite_view.h"
#include "engine/ui/ui_slider.h"
#include "game/toolkit/cleaning/input_base.h"

// The eraser: stamps a brush on the dust's mask under the finger, measures how much is gone, and fades out the rest.
// It adds the mask to its own object and gives it to the dust by itself. Sprites below the dust fade with it.
class MaskCamera : public InputBase {
 public:
  static void Describe(Schema<MaskCamera>& schema);
  static Ref<MaskCamera> Instance() { return *instance_; }

  // Brings the dust back for a new run.
  void Init();
  void Release();
  // One frame. The cleaning controller calls this.
  void Process();

  // Kept, but the threshold is fixed.
  void SetPercentToShow(float percent) { percent_to_show = percent; }
  // Starts the fade-out at once.
  void ShowImage();
  // The dust has faded out.
  bool IsImageShown() const { return image_shown; }

  // The pixel of the mask, from its bottom left, that is stamped in this frame.
  std::optional<Vec2> NewHolePosition() const { return newHolePosition; }
  void set_NewHolePosition(std::optional<Vec2> position) { newHolePosition = position; }
  const Image& CutHole(Vec2 point);
  // The share of the mask that the brush has touched.
  static float CleaningPercent(const Image& image);

  void OnLoaded() override;
  void OnCreated() override;
  void OnRendered() override;

  Ref<SceneObject> dust;
  Ref<UiSlider> progress_bar;
  // Enough has been rubbed away.
  bool isCleared = false;
  float percent_to_show = 0.3f;

 private:
  static inline Slot<Ref<MaskCamera>> instance_;

  Sprite eraser_material;  // The brush. It covers its size in pixels, divided by `scale`, of the mask's pixels.
  float scale = 5;
  int Width = 150, Height = 60;
  float showing_time = 1;

  // The dust and what lies below it in the scene (what the rubbing lays bare) come and go together; only the dust is
  // masked.
  void SetDustAlpha(float alpha);

  Ref<RenderTarget> mask_;
  Image brush_;
  Rect screen_rect;  // The dust's box in the world.
  std::optional<Vec2> newHolePosition;
  // Where the brush was last stamped while the finger stayed down, so that a quick stroke leaves no gaps.
  std::optional<Vec2> lastHolePosition;
  bool image_showing = false, image_shown = false;
  float cur_time = 0;
};
