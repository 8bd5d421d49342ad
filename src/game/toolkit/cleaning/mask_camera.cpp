/*
 * Rubs dust off by stamping a brush into a mask and fades out what is left. Process turns the
 * touch into a mask pixel, and OnRendered stamps it later, joining it to the previous stamp. When
 * enough of the mask is touched the fade starts, and Process then advances the fade instead of
 * taking touches. Init must run before each run, since it measures the dust's box and empties the
 * mask.
 */
#include "game/toolkit/cleaning/mask_camera.h"

#include "game/toolkit/cleaning/input_manager.h"

namespace {

constexpr float kClearedShare = 0.3f;
constexpr float kFadeFromAlpha = 0.5f;

}  // namespace

void MaskCamera::Describe(Schema<MaskCamera>& schema) {
  schema.Inherit<InputBase>();
  schema.Field("dust", &MaskCamera::dust).Required();
  schema.Field("eraser_material", &MaskCamera::eraser_material).Required();
  schema.Field("progress_bar", &MaskCamera::progress_bar);
  schema.Field("scale", &MaskCamera::scale);
  schema.Field("Width", &MaskCamera::Width);
  schema.Field("Height", &MaskCamera::Height);
  schema.Field("showing_time", &MaskCamera::showing_time);
}

void MaskCamera::OnLoaded() {
  if (!dust || !dust->Get<SpriteView>()) throw std::invalid_argument("the dust has no sprite");
  // All three are divisors or sizes later on, so zero is refused here.
  if (Width <= 0 || Height <= 0 || scale <= 0) throw std::invalid_argument("Width, Height and scale must be above 0");
}

void MaskCamera::OnCreated() {
  *instance_ = this;
  mask_ = object().GetOrAdd<RenderTarget>();
  dust->Get<SpriteView>()->set_mask(mask_);
  const glm::ivec2 size = glm::round(eraser_material.pixel_size());
  brush_ = eraser_material.Rasterise(size.x, size.y);
}

void MaskCamera::Init() {
  screen_rect = dust->Get<SpriteView>()->WorldBounds();
  SetDustAlpha(1);
  Release();
  newHolePosition.reset();
  lastHolePosition.reset();
  mask_->Clear(Width, Height);
  dust->set_active(true);
}

void MaskCamera::Release() { image_shown = image_showing = false; }

void MaskCamera::Process() {
  newHolePosition.reset();
  if (image_showing) {
    cur_time += Time::delta();
    // With a showing_time of 0 the fade ends at once and the division below is not reached. With 1
    // second, the alpha is 0.375 after a quarter of a second and 0 at the end.
    image_shown = cur_time >= showing_time;
    image_showing = !image_shown;
    SetDustAlpha(image_shown ? 0 : Lerp(kFadeFromAlpha, 0, cur_time / showing_time));
  } else if (!image_shown && Input::PointerHeld()) {
    const Vec2 touch = InputManager::Instance()->GetTouchPosition();
    if (screen_rect.Contains(touch))
      newHolePosition = (touch - screen_rect.min()) * Vec2(Width, Height) / screen_rect.size();
  }
  // Lifting the finger, pressing anew or leaving the dust's box ends the stroke. Otherwise the
  // next stamp would be joined to the old one by a line that was never rubbed.
  if (!Input::PointerHeld() || Input::PointerWentDown() || !newHolePosition) lastHolePosition.reset();
}

void MaskCamera::SetDustAlpha(float alpha) {
  for (const Ref<SpriteView>& view : dust->GetAllBelow<SpriteView>(Among::All)) view->set_alpha(alpha);
}

void MaskCamera::ShowImage() {
  image_shown = false;
  image_showing = true;
  cur_time = 0;
}

const Image& MaskCamera::CutHole(Vec2 point) {
  const Vec2 pixels(Width, Height);
  // The rectangle is in shares of the mask: in a mask of 150 by 60, pixel (75, 30) becomes (0.5,
  // 0.5). A brush 50 pixels wide at scale 5 covers 10 mask pixels.
  mask_->Stamp(brush_, Rect::Around(point / pixels, Vec2(brush_.width, brush_.height) / scale / pixels));
  return mask_->image();
}

float MaskCamera::CleaningPercent(const Image& image) {
  // A pixel counts as soon as its top byte is not zero, however faint the stamp.
  const auto touched = std::ranges::count_if(image.pixels, [](uint32_t pixel) { return pixel >> 24 != 0; });
  return image.empty() ? 0 : static_cast<float>(touched) / static_cast<float>(image.pixels.size());
}

void MaskCamera::OnRendered() {
  if (image_showing || image_shown || !newHolePosition) return;
  // Stamps close enough together along the way from the last one that the stroke is whole.
  const float spacing = std::max(1.0f, static_cast<float>(brush_.width) / scale / 4);
  if (lastHolePosition) {
    const Vec2 from = *lastHolePosition;
    // With a spacing of 2.5, a move of 10 pixels gives 4 steps: three stamps in between, and the
    // last one at the new position below. Moves shorter than two spacings need none in between.
    const int steps = static_cast<int>(Distance(from, *newHolePosition) / spacing);
    for (int step = 1; step < steps; ++step)
      CutHole(Lerp(from, *newHolePosition, static_cast<float>(step) / static_cast<float>(steps)));
  }
  lastHolePosition = newHolePosition;
  const float cleared = CleaningPercent(CutHole(*newHolePosition));
  if (progress_bar) progress_bar->set_value(cleared);
  // In a mask of 150 by 60 this takes about 2700 touched pixels.
  if (cleared < kClearedShare) return;
  Log::Info("isCleared");
  // Sets image_showing, so the check at the top stops further stamps until Release clears the
  // flags.
  ShowImage();
  isCleared = true;
}
