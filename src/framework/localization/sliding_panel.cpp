/*
 * Slides a panel between its hidden place at local zero and a shown place one offset away, turning
 * an optional arrow with it. Init must run before ShowMenu, since it collects the toggles and sets
 * the starting state. ShowMenu flips sliderShown first, and the target position, the arrow's angle
 * and the scrolling all follow from that flag.
 */
#include "framework/localization/sliding_panel.h"

#include "framework/core/next_frame_call.h"
#include "framework/ui/do_smooth_instruction.h"

namespace Zuv::Localization {

void SlidingPanel::Describe(Schema<SlidingPanel>& schema) {
  schema.Field("default_hidden", &SlidingPanel::default_hidden);
  schema.Field("Rotator", &SlidingPanel::Rotator);
  schema.Field("scroller", &SlidingPanel::scroller);
  schema.Field("slide_direction", &SlidingPanel::slide_direction);
  schema.Field("sliderDeuration", &SlidingPanel::sliderDeuration);
  schema.Action("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::OnCreated() {
  Slider = object().GetOrAdd<UiRect>();
  if (!scroller) scroller = object().GetBelow<UiScrollView>();
}

void SlidingPanel::Init() {
  if (scroller) {
    children = scroller->content()->object().GetAllBelow<LangToggle>();
  } else {
    Log::Info("Scroller is null, not language panel");
  }
  if (Rotator) Turn(0);
  isMoving = false;
  sliderShown = !default_hidden;
  if (default_hidden) Slide(SlideTarget());
}

void SlidingPanel::ShowMenu() {
  // Stops a motion under way, so that the new one starts from the present position and a second
  // press halfway turns the panel back.
  if (isMoving) StopAllSteps();
  sliderShown = !sliderShown;
  if (sliderShown && scroller) NextFrameCall::Add({this, &SlidingPanel::ScrollToCurrentLanguage});

  isMoving = true;
  // In real time, since the panel may be part of the pause menu.
  const auto run = [this](DoSmoothInstruction motion) {
    Start(motion.SetUnscaleTime(true).OnComplete({this, &SlidingPanel::Arrive}).Run());
  };
  if (Rotator)
    run({Rotator->local_angles().z, sliderShown ? 180.f : 0.f, sliderDeuration, {this, &SlidingPanel::Turn}});
  run({object().local_position(), SlideTarget(), sliderDeuration, {this, &SlidingPanel::Slide}});
}

// With a size of 300 by 200 and a slide_direction of (0, 1), the shown position is (0, 200, 0).
Vec3 SlidingPanel::SlideTarget() const { return sliderShown ? Vec3(Slider->size() * slide_direction, 0) : Vec3(0); }

void SlidingPanel::ScrollToCurrentLanguage() {
  const auto is_current = [](const Ref<LangToggle>& each) { return each && each->lang == Languages::GetLanguage(); };
  const auto current = std::ranges::find_if(children, is_current);
  // With no toggle for the current language, the scroll position stays as it was.
  if (current == children.end()) return;

  // The third of five toggles gives 2 / 4 = 0.5. A single toggle is handled apart, as it would
  // divide by zero.
  const float position = children.size() < 2 ? 1 : (current - children.begin()) / (children.size() - 1.f);
  Vec2 scrolled = scroller->normalized_position();
  if (scroller->vertical()) {
    // The vertical axis runs the other way: of several toggles the first gives y = 1 and the last
    // y = 0.
    scrolled.y = 1 - position;
  } else {
    scrolled.x = position;
  }
  scroller->set_normalized_position(scrolled);
}

}  // namespace Zuv::Localization
