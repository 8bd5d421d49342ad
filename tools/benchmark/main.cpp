// Times a busy frame at 1280x720. Run it from a release build.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/game_catalog.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/app.h"
#include "engine/device/stepped_host.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite_view.h"
#include "engine/prelude.h"

namespace {

// Runs a step sequence that never ends, with each common kind of wait.
class Busybody : public Component {
 public:
  void OnCreated() override { Start(Fidget()); }

  static inline int steps_taken = 0;

 private:
  Steps Fidget() {
    for (;;) {
      ++steps_taken;
      co_await Seconds(Random::Float(0.1f, 0.3f));
      const double until = Time::now() + 0.3;
      co_await While([until] { return Time::now() < until; });
      for (int frame = 0; frame < 20; ++frame) co_await NextFrame();
    }
  }
};

// An app with a camera and the title's backdrop, to be filled.
class Workbench {
 public:
  Workbench() {
    app::RegisterAllLayers(app_.catalog());
    SceneObject::Create("Camera")->Add<Camera>();
    const Drawing& title = Drawing::Load("scenes/title/title.svg");
    AddSprite(title.Find("backdrop"), *title.Pivot("backdrop"))->set_order(-1);
  }

  static Ref<SpriteView> AddSprite(Sprite sprite, Vec2 at) {
    const Ref<SpriteView> view = SceneObject::Create("Prop")->Add<SpriteView>();
    view->set_sprite(std::move(sprite));
    view->object().set_xy(at);
    return view;
  }

  static Ref<SpriteView> AddProp() {
    return AddSprite(Drawing::Load("cast/buttons.svg").Find("star-full"), {Random::Float(-8, 8), Random::Float(1, 4)});
  }

  // The game's own rigs, which have some 45 parts.
  static void AddWalkers(int count) {
    constexpr const char* kFamily[] = {"cast/father.yaml", "cast/mother.yaml", "cast/zuna.yaml", "cast/marvik.yaml"};
    for (int i = 0; i < count; ++i) {
      const Vec3 at(Lerp(-8, 8, (i + 0.5f) / count), -4.5f, 0);
      Template::FromFile(kFamily[i % 4])->Copy(at)->Get<Animator>()->SetBool("Walk", true);
    }
  }

  void Step() { host_.Step(app_); }

 private:
  SteppedHost host_{{.content_folders = {CONTENT_FOLDER}}};
  App app_{host_};
};

int CountObjects() {
  return static_cast<int>(FindObjects([](const SceneObject&) { return true; }).size());
}
int CountSprites() { return static_cast<int>(FindComponents<SpriteView>().size()); }

// The goal is 0.2 ms.
void FrameLogic(benchmark::State& state) {
  Workbench bench;
  Workbench::AddWalkers(12);
  for (int i = 0; i < 100; ++i) {
    SceneObject& prop = Workbench::AddProp()->object();
    tween::MoveY(prop, 0, Random::Float(1, 2)).SetLoops(-1, LoopType::Yoyo);
    if (i < 50) prop.Add<Busybody>();
  }
  while (CountObjects() < 600) Workbench::AddProp();
  Busybody::steps_taken = 0;
  for (auto _ : state) bench.Step();
  // Evidence that the work was done: every rig has played, the tweens are alive, the sequences went round.
  state.counters["objects"] = CountObjects();
  state.counters["rigs_played"] = static_cast<double>(std::ranges::count_if(
      FindComponents<Animator>(), [](const Ref<Animator>& rig) { return rig->rounds_played() > 0; }));
  state.counters["tweens"] = static_cast<double>(tween::All().size());
  state.counters["rounds"] = Busybody::steps_taken;
}
BENCHMARK(FrameLogic)->Unit(benchmark::kMillisecond)->UseRealTime();

// The goal is 8 ms on software OpenGL.
void FrameDrawing(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  if (!window) return state.SkipWithError(SDL_GetError());
  {
    const std::unique_ptr<Picture> picture = OpenWindowPicture(window);
    Workbench bench;
    Workbench::AddWalkers(6);
    while (CountSprites() <= 150) Workbench::AddProp();
    const auto draw = [&] {
      Graphics::Show(*picture);
      // Reading a pixel waits until the driver has really drawn them all.
      uint32_t pixel = 0;
      const SDL_Rect corner{0, 0, 1, 1};
      SDL_RenderReadPixels(SDL_GetRenderer(window), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    };
    draw();
    for (auto _ : state) {
      state.PauseTiming();
      bench.Step();
      state.ResumeTiming();
      draw();
    }
    state.counters["sprites"] = CountSprites();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}
BENCHMARK(FrameDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
