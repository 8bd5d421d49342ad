#include "game/scenes/scene3/lobby.h"

#include "game/scenes/scene3/lobby_layers.h"

namespace {

constexpr int kTableAbove = 25;
// While the girl points out the book the camera comes closer, but keeps the whole family and the cat at the desk in
// view, with every head below the menu button's corner: from the mother's tail to the end of the sofa, and from above
// the cat's ears to the table.
constexpr Vec2 kSofaView{-1.45f, -0.1f};
constexpr float kSofaViewSize = 4, kSofaViewHalfWidth = 5.5f, kLobbyViewSize = 5, kCameraRate = 2;
constexpr float kBeforeTheBook = 1;
constexpr int kStops = 4;

}  // namespace

void Scene3::Describe(Schema<Scene3>&) {}

void Scene3::OnCreated() { FindFamily(); }

void Scene3::OnFirstFrame() {
  SortLobby();
  StaticParams::SetOrderInLayer("Stol", kTableAbove);
  Start(Process());
}

Steps Scene3::Process() {
  co_await FadeIn();
  SetOff();

  co_await Arrival(marvikController, WalkDirection::inverse);
  co_await Arrival(papaController, WalkDirection::inverse);
  marvikController->Sit();
  zunaController->Sit();
  co_await Arrival(zunaController);

  const Ref<CameraController> camera = CameraController::instance();
  camera->EaseToHold(kSofaView, kSofaViewSize, kSofaViewHalfWidth, kCameraRate);
  co_await Line(zunaController, "zb-9");

  camera->EaseTo(Vec2(0), kLobbyViewSize, kCameraRate);
  co_await Seconds(kBeforeTheBook);
  StaticParams::MoveOn(Scenes::Scene4);
}

// The parents go to the desk, and the children skip round the lobby on their way to the sofa.
void Scene3::SetOff() {
  zunaController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  marvikController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  mamaController->Walk("WayMama");
  papaController->Walk("WayPapa");
  marvikController->Walk("WayMarvik");
  zunaController->Walk("WayZuna");
  for (int stop = 1; stop <= kStops; ++stop) {
    zunaController->WalkAddQueue(fmt::format("WayZuna ({})", stop));
    marvikController->WalkAddQueue(fmt::format("WayMarvik ({})", stop));
  }
}
