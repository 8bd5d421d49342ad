/*
 * Stands between the game and the ad layer: it makes the mediation manager, passes its outcomes on
 * as events of AdsManager and decides whether an ad may be shown. AwakeManager leads to
 * CreateManager, at once in the editor and after a delay elsewhere; until that succeeds current()
 * is null, and calls return defaults or fail with a warning. Show marks a full-screen ad as
 * visible in AdsInterop, and its closing or failure lifts the mark. TryShowRewardedVideoAd leaves
 * one-time callbacks in the shared state for the next outcome to settle.
 */
#include "services/ads/ads_manager.h"

#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/service_fade.h"
#include "services/ads/small_banner_lifecycle.h"
#include "services/store/last_page_ad.h"

namespace Zuv {
namespace {

using ADS::AdTypeFlags;
using ADS::Core::AdsInterop;
using ADS::Core::BaseBannerLifecycle;

constexpr std::string_view kTag = "[Ads] ";
// The editor's log reads rich text.
constexpr std::string_view kEditorTag = "<b><color=#07EE00>Ads</color></b> ► ";
constexpr float kCreationDelay = 5;

// `current` is null until CreateManager succeeds, and `banner_init_position` holds a position
// asked for before then. The two callback lists belong to the same pending reward, so they are
// emptied together.
struct State {
  Ref<MediationManager> current;
  std::unique_ptr<BaseBannerLifecycle> lifecycle;
  BannerPosition banner_init_position = BannerPosition::BottomCenter;
  SafeEvent<> rewarded_success_once, rewarded_fail_once;
};

Slot<State> state;

std::string_view Tag() { return Device::is_editor() ? kEditorTag : kTag; }

// The callbacks that the outcome calls are raised before the others are dropped.
void SettleReward(bool earned) {
  (earned ? state->rewarded_success_once : state->rewarded_fail_once).InvokeAndClear();
  (earned ? state->rewarded_fail_once : state->rewarded_success_once).Clear();
}

void CallBannerAdShown() {
  AdsManager::Log("Call Banner Ad Shown");
  AdsManager::OnBannerShown.Invoke();
}

void CallBannerAdFailedToShow(const std::string& error) {
  AdsManager::Log("Call Banner Ad Failed to Show with error: " + error);
  // A banner that fails to show is reported as hidden, so listeners need no separate case for the
  // failure.
  AdsManager::OnBannerHidden.Invoke();
}

void CallBannerAdHidden() {
  AdsManager::Log("Call Banner Ad Hidden");
  AdsManager::OnBannerHidden.Invoke();
}

// The layer may show an interstitial in place of a video, so one that closes earns a pending reward.
void CallInterstitialAdClosed() {
  AdsManager::Log("Call Interstitial Ad Closed");
  SettleReward(true);
  AdsManager::OnInterstitialClosed.Invoke();
  // The mark is lifted last, so a listener of the event above that asks for another full-screen ad
  // is still refused.
  AdsInterop::set_isFullscreenAdVisible(false);
}

void CallInterstitialAdFailedToShow(const std::string& error) {
  AdsManager::LogWarning("Interstitial Ad Failed to Show: " + error);
  // Here the mark is lifted first, so a fail callback or a listener can already ask for another
  // ad.
  AdsInterop::set_isFullscreenAdVisible(false);
  SettleReward(false);
  AdsManager::OnInterstitialClosed.Invoke();
}

void CallRewardedAdCompleted() {
  AdsManager::Log("Call Rewarded Ad Completed");
  // The reward is settled on completion, while the video may still be on screen, and does not wait
  // for it to close.
  SettleReward(true);
  AdsManager::OnRewardedComplete.Invoke();
}

void CallRewardedAdFailedToShow(const std::string& error) {
  AdsManager::LogWarning("Rewarded Ad Failed to Show: " + error);
  AdsInterop::set_isFullscreenAdVisible(false);
  SettleReward(false);
  AdsManager::OnRewardedClosed.Invoke();
}

void CallRewardedAdClosed() {
  AdsManager::Log("Call Rewarded Ad Closed");
  // A rewarded video restarts the interval too, so that an interstitial does not come right after
  // it.
  AdLayer::RestartInterstitialInterval();
  // After a completed video both lists are already empty. This fails the callbacks of a video that
  // was closed early, or of a caller who joined after the completion.
  SettleReward(false);
  AdsManager::OnRewardedClosed.Invoke();
  AdsInterop::set_isFullscreenAdVisible(false);
}

std::string FlagNames(AdTypeFlags flags) {
  // A value with a name of its own is returned as it is; a combination without one is spelled out
  // flag by flag, such as "Small, Rewarded".
  if (!EnumName(flags).empty()) return std::string(EnumName(flags));
  std::string names;
  for (const auto flag : {AdTypeFlags::Small, AdTypeFlags::Interstitial, AdTypeFlags::Rewarded, AdTypeFlags::Native}) {
    if (HasFlag(flags, flag)) names += fmt::format("{}{}", names.empty() ? "" : ", ", EnumName(flag));
  }
  return names;
}

void CallEnabledAdsChanged(AdTypeFlags flags) {
  AdsManager::Log("Call Enabled Ads Changed to " + FlagNames(flags));
  // The manager exists here, because Relay subscribes this function only after Initialize has
  // succeeded.
  state->current->SetEnabled(AdKind::Banner, HasFlag(flags, AdTypeFlags::Small));
  state->current->SetEnabled(AdKind::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
  state->current->SetEnabled(AdKind::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
  AdsManager::OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
  AdsManager::Log(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
  AdLayer::settings().mute_sounds = mute;
}

// Connects both directions: changes in AdsInterop go down to the ad layer, and the manager's
// outcomes come up to the functions above.
void Relay(MediationManager& manager) {
  AdsInterop::OnEnabledAdsChanged += &CallEnabledAdsChanged;
  AdsInterop::OnMuteSoundsChanged += &CallMuteSoundsChanged;
  manager.events(AdKind::Banner).shown += &CallBannerAdShown;
  manager.events(AdKind::Banner).failed_to_show += &CallBannerAdFailedToShow;
  manager.events(AdKind::Banner).closed += &CallBannerAdHidden;
  manager.events(AdKind::Interstitial).failed_to_show += &CallInterstitialAdFailedToShow;
  manager.events(AdKind::Interstitial).closed += &CallInterstitialAdClosed;
  manager.events(AdKind::Rewarded).failed_to_show += &CallRewardedAdFailedToShow;
  manager.events(AdKind::Rewarded).completed += &CallRewardedAdCompleted;
  manager.events(AdKind::Rewarded).closed += &CallRewardedAdClosed;
}

// False means that this call showed nothing. If Show refuses, `closed` runs in the next frame, so
// that whoever waits for the ad to end can go on. If another full-screen ad is up, `closed` is
// dropped, since that ad reports its own end.
bool ShowOrReportClosed(AdKind kind, Action closed) {
  if (AdsInterop::isFullscreenAdVisible()) {
    AdsManager::LogWarning("Show error: Fullscreen Ad already visible");
    return false;
  }
  if (AdsManager::Show(kind)) return true;
  NextFrameCall::Add(std::move(closed));
  return false;
}

}  // namespace

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  if (Device::is_editor()) return CreateManager();
  DelayedCallHandler::DelayedCallScaled(&CreateManager, kCreationDelay, true);
}

void AdsManager::CreateManager() {
  // Starting the interval here holds back the first interstitial as well; without a start it would
  // count as passed.
  AdLayer::RestartInterstitialInterval();
  AdSettings& settings = AdLayer::settings();
  settings.events_on_main_thread = settings.share_analytics = settings.interstitial_for_cheap_video = true;
  settings.consent = AdConsent::Denied;
  settings.privacy = AdPrivacy::OptOutSale;

  const AdTypeFlags enabled = AdsInterop::InitAndGetAd(AdTypeFlags{settings.allowed_kinds}, AdTypeFlags::None);
  try {
    // The mask drops kinds that the settings do not allow: 0b1111 with 0b111 allowed leaves 0b111.
    state->current = AdLayer::Initialize(static_cast<int>(enabled) & settings.allowed_kinds);
  } catch (const AdLayer::NotSupported& error) {
    // Having no ads on the desktop is expected, so this goes to the debug log and not to the
    // errors. `current` stays null either way.
    return Log(error.what());
  } catch (const std::exception& error) {
    return LogError(error.what());
  }
  Relay(*state->current);
  state->current->return_ads = true;
  if (enabled != AdTypeFlags::None && !settings.test_mode) LastPageAd::Init();

  // Catches up on what was asked for before the manager existed: the position that
  // SetBannerPosition kept, and a banner that its lifecycle already counts as visible.
  SetBannerPosition(state->banner_init_position);
  if (GetBannerVisible()) smallBannerLifecycle()->InternalShow();
}

const Ref<MediationManager>& AdsManager::current() { return state->current; }

Ref<BaseBannerLifecycle> AdsManager::smallBannerLifecycle() {
  // Made on first use, unless InstallLifecycle has already put another in place.
  if (!state->lifecycle) InstallLifecycle(std::make_unique<ADS::Core::SmallBannerAdLifecycle>());
  return *state->lifecycle;
}

void AdsManager::InstallLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
  state->lifecycle = std::move(lifecycle);
  BaseBannerLifecycle& installed = *state->lifecycle;
  ServiceFade::AddReceiver(&installed);
  installed.Log("with system linked");
  // The refresh waits for the next frame, so the code that caused the installation finishes first.
  NextFrameCall::Add({&installed, &BaseBannerLifecycle::RefreshForCurrentScene});
}

void AdsManager::ShowSmallBanner(BannerPosition ad_pos) {
  SetBannerPosition(ad_pos);
  smallBannerLifecycle()->Show();
}

void AdsManager::HideSmallBanner() { smallBannerLifecycle()->Hide(); }

void AdsManager::RefreshSmallBannerForCurrentScene() { smallBannerLifecycle()->RefreshForCurrentScene(); }

void AdsManager::SetBannerPosition(BannerPosition position) {
  if (current()) return current()->set_banner_position(position);
  // Kept for CreateManager to apply, although the warning is logged as well.
  state->banner_init_position = position;
  LogWarning(fmt::format("SetBannerPosition {} failed: Ads Manager Bridge not intialized", EnumName(position)));
}

bool AdsManager::GetBannerVisible() { return smallBannerLifecycle()->IsVisible(); }

Vec2 AdsManager::GetBannerSizeInPX() { return current() ? current()->banner_pixels() : Vec2{}; }

BannerPosition AdsManager::GetAdPos() {
  return current() ? current()->banner_position() : BannerPosition::BottomCenter;
}

BannerSize AdsManager::GetAdSize() { return current() ? current()->banner_size() : BannerSize::Banner; }

bool AdsManager::Show(AdKind type) {
  const std::string show = fmt::format("Show {}", EnumName(type));
  const bool fullscreen = type == AdKind::Interstitial || type == AdKind::Rewarded;
  if (fullscreen && AdsInterop::isFullscreenAdVisible()) {
    LogWarning(show + " failed: Fullscreen Ad already visible");
    return false;
  }
  if (!current()) {
    LogWarning(show + " failed: Ads Manager bridge not found");
    return false;
  }
  // Tested before the mark is set, so a refused ad raises no shown event and blocks no later one.
  if (!current()->IsReady(type)) {
    Log(show + " failed. Ad not ready.");
    return false;
  }
  if (fullscreen) {
    // The mark is set before the event, so a listener that asks for a second full-screen ad is
    // refused.
    AdsInterop::set_isFullscreenAdVisible(true);
    (type == AdKind::Rewarded ? OnRewardedShown : OnInterstitialShown).Invoke();
  }
  Log("Call " + show);
  current()->Show(type);
  return true;
}

bool AdsManager::ShowInterstitial() { return ShowOrReportClosed(AdKind::Interstitial, &CallInterstitialAdClosed); }

bool AdsManager::ShowRewardedVideoAd() { return ShowOrReportClosed(AdKind::Rewarded, &CallRewardedAdClosed); }

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail) {
  // If a full-screen ad is already up, both callbacks join its outcome, and an interstitial that
  // closes counts as success too.
  const bool riding = AdsInterop::isFullscreenAdVisible();
  if (riding) LogError("Rewarded video ad already displayed, subscribed to current shown.");
  const bool showing = riding || ShowRewardedVideoAd();
  if (showing) state->rewarded_success_once += std::move(successful);
  // Added even when nothing is shown: CallRewardedAdClosed, queued by ShowOrReportClosed, then
  // runs it in the next frame. Had that call run at once, it would have come before this line and
  // missed the callback.
  state->rewarded_fail_once += std::move(fail);
  return showing;
}

void AdsManager::ResetLastInterstitialTime() {
  Log("Reset delay for next show Interstitial");
  AdLayer::RestartInterstitialInterval();
}

void AdsManager::CallRewardedApply() {
  // Completion has to come first: it pays the reward and drops the fail callbacks, which closing
  // would otherwise run.
  CallRewardedAdCompleted();
  CallRewardedAdClosed();
}

void AdsManager::Log(std::string_view text) {
  // Plain messages need debug mode, while warnings and errors are logged regardless.
  if (AdLayer::settings().debug_mode) Log::Info("{}{}", Tag(), text);
}

void AdsManager::LogWarning(std::string_view text) { Log::Warning("{}{}", Tag(), text); }

void AdsManager::LogError(std::string_view text) { Log::Error("{}{}", Tag(), text); }

}  // namespace Zuv
