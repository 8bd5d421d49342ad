// Draws a template in each of its clips, through the game's own renderer.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game_catalog.h"
#include "app/options.h"
#include "engine/animation/skeleton.h"
#include "engine/app.h"
#include "engine/device/stepped_host.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/prelude.h"

namespace {

constexpr int kSheetWidth = 2000;
constexpr float kSingleFrameAt = 0.4f;  // Of the clip: most have left their rest pose by then.
// A cell is this many times the common bounds at rest, so that limbs which swing out in a clip
// have space.
constexpr Vec2 kRoomToMove{1.45f, 1.3f};
constexpr float kLabelHeight = 0.06f;  // Of a cell.
constexpr Color kPaper{0.92f, 0.97f, 1}, kInk{0.29f, 0.17f, 0.23f};

// With no clips named, each state of the template's Animator is tried.
struct Request {
  std::vector<std::string> templates, clips, shown;
  std::string picture;
  int frames = 1, columns = 8;
};

// One picture on the sheet.
struct Cell {
  Ref<SceneObject> model;
  std::string clip;
  float seconds = 0;
};

// A copy at the origin whose time stands still, so that the step which draws the sheet does not
// move it on from the pose LayOut gives it.
Ref<SceneObject> StillCopy(const SceneObject& source, const Request& request) {
  const Ref<SceneObject> model = source.Copy(Vec3(0));
  model->set_active(true);
  const Ref<Animator> animator = model->GetBelow<Animator>();
  if (!animator) throw std::runtime_error(source.name() + " has no Animator");
  animator->object().GetOrAdd<Skeleton>()->set_time_scale(0);
  for (const std::string& part : request.shown) model->FindBelow(part)->set_active(true);
  return model;
}

// The sample only answers which clips there are and how long they last. Each cell gets a copy of
// its own, since all of them stand on the sheet at once.
void AddCells(const SceneObject& source, const Request& request, std::vector<Cell>& cells) {
  const Ref<SceneObject> sample = StillCopy(source, request);
  for (const std::string& clip : request.clips.empty() ? sample->GetBelow<Animator>()->state_names() : request.clips) {
    const std::optional<float> length = sample->GetBelow<Skeleton>()->Duration(clip);
    // A clip asked for by name must exist, while a state found on the Animator may lack a length.
    if (!length && !request.clips.empty()) throw std::runtime_error(source.name() + " has no clip " + clip);
    // A state that only lends another name to a clip is left out.
    for (int frame = 0; length && frame < request.frames; ++frame) {
      // Several frames start at the clip's beginning and stop short of its end: four give 0, 0.25,
      // 0.5 and 0.75 of its length. A single frame of a 2 s clip is taken at 0.8 s.
      const float part = request.frames == 1 ? kSingleFrameAt : static_cast<float>(frame) / request.frames;
      cells.push_back({StillCopy(source, request), clip, *length * part});
    }
  }
  // Left alive, the sample would still stand at the origin when the sheet is drawn.
  DestroyNow(sample);
}

// The box that holds each model at rest.
Rect CommonBounds(const std::vector<Cell>& cells) {
  Rect bounds;
  for (const Cell& cell : cells) {
    for (const Ref<SpriteView>& view : cell.model->GetAllBelow<SpriteView>()) {
      bounds = bounds.Union(view->WorldBounds());
    }
  }
  return bounds;
}

void AddLabel(const Cell& cell, Vec2 at, float height) {
  const Ref<SceneObject> label = SceneObject::Create("Label");
  label->set_position(at);
  label->set_local_scale(height * 1.5f);
  const Ref<WorldText> text = label->Add<WorldText>();
  text->set_text(fmt::format("{} {:.2f}", cell.clip, cell.seconds));
  text->set_color(kInk);
}

void LayOut(const std::vector<Cell>& cells, int columns, SteppedHost& host) {
  // Must come before the loop moves the models: the bounds are relative to each model's own origin
  // only while all of them stand at the world's.
  const Rect bounds = CommonBounds(cells);
  const Vec2 size = bounds.size() * kRoomToMove;
  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count; ++i) {
    // The middle of the cell's lower edge, with rows going down from y = 0. In 8 columns, cell 10
    // is in column 2 of row 1, so its foot is (2.5, -2) cells.
    const Vec2 foot = Vec2(i % columns + 0.5f, -(i / columns + 1)) * size;
    const float label_height = kLabelHeight * size.y;
    AddLabel(cells[i], foot + Vec2(0, label_height / 2), label_height);
    // Centres the common bounds, not the model's own, so that a template keeps the same place from
    // cell to cell. The 1.5 leaves the label's height and half as much again below them.
    cells[i].model->set_position(foot + Vec2(-bounds.center().x, 1.5f * label_height - bounds.y));
    const Ref<Skeleton> skeleton = cells[i].model->GetBelow<Skeleton>();
    skeleton->SetClip(0, cells[i].clip, false);
    // With the time scale at 0, this skip is what brings the clip to the cell's moment.
    skeleton->SkipAhead(0, cells[i].seconds);
  }

  // Rounds the rows up: 17 cells in 8 columns need 3.
  const Vec2 sheet = Vec2(columns, (count + columns - 1) / columns) * size;
  // The width is fixed and the height follows the sheet's shape: 16 by 9 units become 2000x1125
  // pixels.
  host.ResizeWindow(kSheetWidth, static_cast<int>(kSheetWidth * sheet.y / sheet.x));
  const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->object().set_position(Vec2(sheet.x, -sheet.y) / 2.f);
  // The screen does not take every aspect.
  camera->set_size(std::max(sheet.y, sheet.x / camera->aspect()) / 2);
  camera->set_background(kPaper);
}

}  // namespace

int main(int count, char** arguments) try {
  Request request;
  CLI::App command("Draws templates in each of their clips. Run it in the project's root.");
  command.add_option("templates", request.templates, "Such as cast/zuna")->required();
  command.add_option("-o,--picture", request.picture, "The PNG file to write")->required();
  command.add_option("--clips", request.clips, "Only these");
  command.add_option("--frames", request.frames, "Pictures of each clip")->check(CLI::PositiveNumber);
  // LayOut divides by this, so zero must be refused here.
  command.add_option("--columns", request.columns)->check(CLI::PositiveNumber);
  command.add_option("--show", request.shown, "Inactive parts to show");
  CLI11_PARSE(command, count, arguments);

  HostSettings settings = app::GameSettings();
  settings.content_folders = {"content"};
  SteppedHost host(settings);
  App game(host);
  app::RegisterAllLayers(game.catalog());

  std::vector<Cell> cells;
  for (const std::string& name : request.templates) AddCells(*Template::FromFile(name + ".yaml"), request, cells);
  // Without cells the sheet would have no rows, and so no height.
  if (cells.empty()) throw std::runtime_error("there is no clip to draw");
  LayOut(cells, request.columns, host);
  // One step draws the whole sheet, and SaveShot needs that picture.
  host.Step(game);
  return Graphics::SaveShot(request.picture) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "contact-sheet: " << error.what() << '\n';
  return EXIT_FAILURE;
}
