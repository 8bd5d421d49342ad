#pragma once

#include "services/qa/hidden_information.h"

namespace Zuv {

// The testers' window: facts about the build, the device and the ads, and rows of test controls. Built in code over
// three frames; it lives as long as its root object.
class HiddenInformation::HiddenWindow : public CanvasConstructor {
 public:
  static constexpr float rightScrollOffset = 25;
  static constexpr float kBlockHeight = 450, kInfoRowHeight = 32, kLineHeight = 30;

  // Writes what one kind of ad is doing into its row.
  struct AdListener {
    AdKind type = AdKind::Banner;
    Ref<UiText> info;
    bool completeCalled = false;

    void Write(std::string_view what) const;
    void Shown();
    void FailedToShow(const std::string& error) const;
    void Clicked() const;
    void Completed();
    void Closed() const;
  };

  HiddenWindow(std::string backToSceneName, UiRect& parent);
  static UiRect& CreateCanvas();

  void CloseWindow();
  void OnShowInterstitial();
  void OnShowRewarded();
  void OnRewardedrResult(const std::string& valid);
  void OnFullScreenAdClosed();
  void UpdateLastInfo(AdKind kind);
  void OnToggledBanner(bool on);
  void MoveBannerLeft() { MoveBanner(0); }
  void MoveBannerCenter() { MoveBanner(1); }
  void MoveBannerRight() { MoveBanner(2); }
  void MoveBannerTopBot(bool bottom);
  void RefreshBannerPlace();
  static void CallNotification();
  static void OpenMediationDebugger(size_t managerIndex);

  static std::string AddProjectInfo();
  static std::string AddAdsInfo();
  static std::string AddSceneOffersInfo();

  const Ref<SceneObject>& root() const { return baseObject; }

 private:
  Steps CreateGUI();
  UiText& CreateInfoFiled(std::string objName, float& h);
  void MoveBanner(int horizontal);
  static int Index(AdKind kind) { return static_cast<int>(kind); }

  std::string backToSceneName;
  Ref<UiRect> mainContentTran;
  Ref<UiScrollView> mainScrollRect;
  float safeAreaTopOffset = 0;
  Ref<MediationManager> adManager;
  Ref<UiToggle> bannerDownToggle, bannerVisibleToggle;
  Ref<UiImage> bannerPlace;
  std::array<Ref<UiText>, 4> lastAdInfo, currentAdInfo;
  std::array<AdListener, 4> adListeners;
  int interstiitalInterval = 0;
  bool fullscreen_waiting_ = false;
};

// Keeps a window alive as long as its root object.
class HiddenWindowHolder : public Component {
 public:
  std::unique_ptr<HiddenInformation::HiddenWindow> window;
  std::unique_ptr<HiddenInformation::AccessWindow> access;
};

}  // namespace Zuv
