#pragma once

#include "engine/ui/pointer_event.h"
#include "framework/ui/canvas_constructor.h"
#include "platform/ads/ad_layer.h"

namespace Zuv {

// An unmarked spot that opens the testers' panel: six quick taps, then the access code. The game's scene gives way to
// an empty one while the panel is open, and comes back when it closes.
class HiddenInformation : public Component, public ClickReceiver {
 public:
  static constexpr const char* sceneName = "HiddenInfo";
  static constexpr int required_clicks = 5;
  static constexpr float kSeriesSeconds = 8;

  static void Describe(Schema<HiddenInformation>& schema);
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown() override;
  void ClearCountClicks() { clicksInRow = 0; }

  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  // The code, from the project settings.
  static const std::string& passValue();

  bool active = true;
  int clicksInRow = 0;

  // Asks for the access code.
  class AccessWindow : public CanvasConstructor {
   public:
    AccessWindow(UiRect& canvas, std::string password, Delegate<const std::string&> OnSuccses, std::string succsesArg,
                 bool destroyWindowOnSuccses = true);
    void CheckValidPassword();
    void CheckValidPassword(const std::string& content);
    void DestroyWindow();
    void LoadFirstScene();

    Delegate<const std::string&> OnSuccses;
    Ref<UiInputField> passwordInput;

   private:
    std::string targetValue, succsesArg;
    bool destroyWindowOnSuccses;
  };

  class HiddenWindow;
  class TestHelper;

 private:
  void CountTap();
};

// A control that raises `click` when tapped. For scene data.
class HiddenPointerClickHandler : public Component, public ClickReceiver {
 public:
  static void Describe(Schema<HiddenPointerClickHandler>& /*schema*/) {}
  void OnPointerClick(const PointerEvent& /*event*/) override { click(); }
  HiddenPointerClickHandler& OnClick(Action callback) {
    click += std::move(callback);
    return *this;
  }
  Event<> click;
};

}  // namespace Zuv
