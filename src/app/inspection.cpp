/*
 * Looks into the running game for a script: what can be touched, where an object is, which text it
 * shows and what the window looks like. Boxes and positions are worked out in the screen's pixels,
 * and the caller maps them to the window with Screen::ToWindow. SaveShot places the picture by the
 * same mapping, so that both agree.
 */
#include "app/inspection.h"

#include "engine/device/host.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/box_collider.h"
#include "engine/prelude.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace app {
namespace {

constexpr std::uint32_t kBarColor = 0xff000000;

}  // namespace

std::vector<Target> TargetsInView() {
  std::vector<Target> targets;
  // Cuts the box to the screen and drops it when nothing is left. On a screen 1280 wide, a box
  // from x 1200 to 1400 keeps 1200 to 1280.
  const auto add = [&](SceneObject& object, bool ui, const Rect& box) {
    const Rect in_view = box.Intersection(Rect::Between(Vec2(0), Screen::size()));
    if (!in_view.empty()) targets.push_back({object, ui, in_view});
  };
  for (const EventSystem::Target& control : EventSystem::Targets()) add(*control.object, true, control.box);

  const Ref<Camera> camera = Camera::main();
  Roster<BoxCollider>::ForEach([&](BoxCollider& collider) {
    // Without a main camera a collider has no place on the screen, so the list then holds UI
    // controls alone.
    if (!camera || collider.trigger()) return;
    const Rect box = collider.WorldBounds();
    add(collider.object(), false, Rect::Between(camera->WorldToScreen(box.min()), camera->WorldToScreen(box.max())));
  });
  return targets;
}

Ref<SceneObject> FindInScenes(std::string_view name) {
  // For "Zuna/Head" the search is for objects named "Zuna", and "Head" is looked up below each.
  // Without a slash the position is npos and the whole name is compared.
  const size_t slash = name.find('/');
  const auto is_it = [&](const SceneObject& object) { return object.name() == name.substr(0, slash); };
  Ref<SceneObject> inactive;
  for (Ref<SceneObject> found : FindObjects(is_it, Among::All)) {
    if (found->scene() == &Template::shelf()) continue;
    // This may leave nothing, hence the test for null below; the search then goes on with the next
    // object of the same first name.
    if (slash != std::string_view::npos) found = found->FindBelow(name.substr(slash + 1));
    if (found && found->active_in_scene()) return found;
    // Keeps the first inactive match, which is returned when no active one turns up.
    if (!inactive) inactive = found;
  }
  return inactive;
}

Vec2 ScreenPositionOf(const SceneObject& object) {
  if (const Ref<Canvas> canvas = object.GetAbove<Canvas>()) {
    return object.Get<UiRect>() ? Canvas::ScreenBox(object).center() : canvas->WorldToScreen()(object.xy());
  }
  const Ref<Camera> camera = Camera::main();
  // Without a camera the world position is given unchanged.
  return camera ? camera->WorldToScreen(object.xy()) : object.xy();
}

std::optional<std::string> TextOf(const SceneObject& object) {
  // A UiText wins over a WorldText wherever the two lie below the object.
  if (const auto text = object.GetBelow<UiText>()) return text->text();
  if (const auto text = object.GetBelow<WorldText>()) return text->text();
  return std::nullopt;
}

void SaveShot(const std::string& file) {
  Host& host = Host::current();
  const Image picture = Graphics::Capture(host.picture());

  // With the bars, so that a pixel of the shot is where a touch would go.
  Image window(static_cast<int>(host.window_size().x), static_cast<int>(host.window_size().y));
  std::ranges::fill(window.pixels, kBarColor);
  // The screen's top left corner in the window. With a corner of (160, 0), row 5 of the picture
  // goes to row 5 of the window, from x 160 on.
  const Vec2 corner = Screen::ToWindow({0, Screen::height()});
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.pixels[static_cast<size_t>(y) * picture.width], picture.width,
                &window.at(static_cast<int>(corner.x), static_cast<int>(corner.y) + y));
  }
  if (!window.SavePng(file)) throw std::runtime_error(fmt::format("{} cannot be written", file));
}

}  // namespace app
