/*
 * Counts taps on a hidden spot and leads from there to the testers' panel. CountTap opens
 * ShowAccessWindow, which swaps the running scene for an empty one and asks for the code. A
 * matching code calls ShowWindow, which builds the panel on a fresh canvas in that same empty
 * scene. The name of the scene left behind travels through every step, so that both Cancel and the
 * panel can load it again.
 */
#include "services/qa/hidden_information.h"

#include "engine/graphics/camera.h"
#include "engine/ui/ui_layout.h"
#include "framework/core/service_fade.h"
#include "framework/core/zuv_settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/qa/hidden_window.h"

namespace Zuv {
namespace {

constexpr float kFadeSeconds = 0.5f;
const Color kCameraColor = Color::Bytes(140, 57, 57);

// The window's holder, on the root of a new canvas.
HiddenWindowHolder& NewHolder(UiRect& canvas) { return *canvas.object().Add<HiddenWindowHolder>(); }

}  // namespace

void HiddenInformation::Describe(Schema<HiddenInformation>& schema) {
  schema.Field("active", &HiddenInformation::active);
}

const std::string& HiddenInformation::passValue() { return ZuvSettings::settings().qa_access_code; }

void HiddenInformation::OnPointerClick(const PointerEvent& /*event*/) { CountTap(); }

// A collider without a UI picture is tapped through the world.
void HiddenInformation::OnPointerDown() {
  // With a UiRect the tap is counted by OnPointerClick; counting here as well could count one tap
  // twice.
  if (!Get<UiRect>()) CountTap();
}

void HiddenInformation::CountTap() {
  if (!active) return;
  // The timer starts with the first tap and later taps don't extend it, so the whole series must
  // fit into kSeriesSeconds.
  if (clicksInRow == 0) CallLater("ClearCountClicks", kSeriesSeconds, {this, &HiddenInformation::ClearCountClicks});
  // The count is raised before the comparison: the fifth tap gives 5 > 5, false, and the sixth
  // gives 6 > 5, true.
  if (++clicksInRow > required_clicks) {
    // A timer left running would wipe the count in the middle of a later series.
    CancelCalls("ClearCountClicks");
    clicksInRow = 0;
    ShowAccessWindow();
  }
}

// Static, and the last thing CountTap does, because unloading the game's scene can destroy the
// component that was tapped.
void HiddenInformation::ShowAccessWindow() {
  const Ref<Scene> game = Stage::active_scene();
  // The name is copied now, since the scene is unloaded below while the name is still needed for
  // the way back.
  const std::string back = game ? game->name() : "";
  const Ref<Scene> empty = Stage::CreateEmpty(sceneName);
  // Covers the screen at once, and the fade at the end uncovers it, so the change of scenes stays
  // out of sight.
  ServiceFade::FadeScreen(1, 0);
  ServiceFade::ShowLoadingUI();
  // The empty scene becomes active before the old one is unloaded, so there is an active scene
  // throughout.
  Stage::set_active_scene(empty);
  if (!back.empty()) Stage::Unload(back);

  // The new scene starts empty, so it needs a camera of its own.
  const Ref<SceneObject> camera = SceneObject::Create("Camera");
  camera->set_tag("MainCamera");
  camera->set_local_position(Vec3(0, 0, -10));
  camera->Add<Camera>()->set_background(kCameraColor);

  UiRect& canvas = HiddenWindow::CreateCanvas();
  // `back` is handed to ShowWindow on success and is also the scene that Cancel loads.
  NewHolder(canvas).access = std::make_unique<AccessWindow>(canvas, passValue(), &HiddenInformation::ShowWindow, back);
  if (const Ref<ADS::Core::BaseBannerLifecycle> banner = AdsManager::smallBannerLifecycle()) {
    banner->OverrideSettings(false, BannerPosition::Undefined);
  }
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, kFadeSeconds);
}

// Needs a new canvas because AccessWindow destroys its own before calling this. The scene and
// camera from ShowAccessWindow stay in use.
void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  UiRect& canvas = HiddenWindow::CreateCanvas();
  NewHolder(canvas).window = std::make_unique<HiddenWindow>(backToSceneName, canvas);
  if (const Ref<ADS::Core::BaseBannerLifecycle> banner = AdsManager::smallBannerLifecycle()) {
    banner->OverrideSettings(std::nullopt, BannerPosition::Undefined);
  }
  ServiceFade::FadeScreen(0, kFadeSeconds);
}

// The parameters share their names with members, so inside the body a bare name means the
// parameter, which has already been moved from. The handlers run as members or through `this` and
// see the members.
HiddenInformation::AccessWindow::AccessWindow(UiRect& canvas, std::string password,
                                              Delegate<const std::string&> OnSuccses, std::string succsesArg,
                                              bool destroyWindowOnSuccses)
    : CanvasConstructor("AccessWindow", canvas),
      OnSuccses(std::move(OnSuccses)),
      targetValue(std::move(password)),
      succsesArg(std::move(succsesArg)),
      destroyWindowOnSuccses(destroyWindowOnSuccses) {
  baseTran->set_anchors({{0.2f, 0.2f}, {0.8f, 0.8f}});
  const Ref<UiLayout> layout = baseObject->Add<UiLayout>();
  layout->set_direction(UiLayout::Direction::Column);
  layout->set_spacing(10);
  layout->set_stretch(true);
  passwordInput = AddInputField(*baseTran);
  passwordInput->set_pin(true);
  passwordInput->object().set_name("Password");
  // Ending the edit and pressing Enter both lead to the same check.
  passwordInput->OnEndEdit += {baseObject, [this](const std::string& text) { CheckValidPassword(text); }};
  AddButton(*baseTran, "Enter", {baseObject, [this] { CheckValidPassword(); }}).object().set_name("Enter");
  AddButton(*baseTran, "Cancel", {baseObject, [this] { LoadFirstScene(); }}).object().set_name("Cancel");
}

void HiddenInformation::AccessWindow::CheckValidPassword() { CheckValidPassword(passwordInput->text()); }

void HiddenInformation::AccessWindow::CheckValidPassword(const std::string& content) {
  // A wrong code leaves the window as it is, and neither code is written anywhere.
  if (!OnSuccses || content != targetValue) return;
  // Copied first, because destroying the canvas can take its holder and this window with it. No
  // member may be touched after DestroyWindow.
  const Delegate<const std::string&> success = OnSuccses;
  const std::string argument = succsesArg;
  if (destroyWindowOnSuccses) DestroyWindow();
  success(argument);
}

void HiddenInformation::AccessWindow::DestroyWindow() {
  // The parent is the canvas, so its holder goes too and not just the panel.
  if (baseObject) Destroy(baseObject->parent());
}

void HiddenInformation::AccessWindow::LoadFirstScene() {
  // Restarts the interstitial timing before the game's scene returns, as CloseWindow does for the
  // panel.
  AdsManager::ResetLastInterstitialTime();
  Stage::Load(succsesArg);
}

}  // namespace Zuv
