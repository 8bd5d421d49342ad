/*
 * Builds and runs the testers' panel: project and ad information on top, then rows of controls,
 * then live ad status. The constructor starts CreateGUI, a coroutine that spreads the building
 * over several frames and subscribes to ad events. Those events write into text rows through
 * AdListener or the window's own methods, and banner events keep the placeholder box in step.
 * While the panel is open the interstitial interval is zero; CloseWindow puts the saved value back
 * and reloads the scene the tester came from. Callbacks are tied to the root object, because they
 * hold pointers into the window.
 */
#include "services/qa/hidden_window.h"

#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/button_click_sound.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/service_container.h"
#include "framework/core/utils.h"
#include "framework/core/zuv_settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/notifications/native_notifications.h"
#include "services/qa/test_helper.h"
#include "services/rate_me/rate_me_offer.h"

namespace Zuv {
namespace {

using Window = HiddenInformation::HiddenWindow;
using Toggled = Delegate<CanvasConstructor::ChangeToggle&, bool>;

constexpr int kCanvasOrder = -500;
constexpr float kReferenceSize = 700, kBannerFree = 0.17f, kBannerPlaceWidth = 350, kBannerPlaceHeight = 0.15f;
constexpr float kContentHeight = 1000, kScrollWidth = 25, kRefreshBannerDelay = 1;
constexpr const char* kPrototypeVersion = "7.4.2";
constexpr std::array kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
const Color kBackground{0, 0.208f, 0.208f, 1}, kScrollColor{1, 1, 1, 0.7f}, kHandleColor{0.63f, 1, 0.63f, 1};
const Color kBannerPlaceColor{0.52f, 0.25f, 0.25f, 1};

std::string KindName(AdKind kind) { return std::string(EnumName(kind)); }

// Everything else counts as top, Undefined included.
bool IsBottom(BannerPosition position) {
  return position == BannerPosition::BottomCenter || position == BannerPosition::BottomLeft ||
         position == BannerPosition::BottomRight;
}

// Swaps top and bottom and keeps the side, so TopLeft becomes BottomLeft.
BannerPosition Mirrored(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return BannerPosition::BottomLeft;
    case BannerPosition::TopRight:
      return BannerPosition::BottomRight;
    case BannerPosition::BottomLeft:
      return BannerPosition::TopLeft;
    case BannerPosition::BottomRight:
      return BannerPosition::TopRight;
    case BannerPosition::BottomCenter:
      return BannerPosition::TopCenter;
    // TopCenter lands here, and so does Undefined.
    default:
      return BannerPosition::BottomCenter;
  }
}

// Hands back the control it was given, so that naming can wrap the creating call and the result
// can still be used.
template <class Control>
Control& Named(Control& control, std::string_view name) {
  control.object().set_name(std::string(name));
  return control;
}

}  // namespace

// The caller supplies the separator in `what`: ": Clicked" makes "Banner Ad: Clicked", while a
// failure starts with a space. Without a row to write to, nothing happens.
void Window::AdListener::Write(std::string_view what) const {
  if (info) info->set_text(fmt::format("{} Ad{}", KindName(type), what));
}
void Window::AdListener::Shown() {
  // Reset for each showing, or Closed would report the completion of an earlier ad.
  completeCalled = false;
  Write(": Visible");
}
void Window::AdListener::FailedToShow(const std::string& error) const { Write(" Show failed: " + error); }
void Window::AdListener::Clicked() const { Write(": Clicked"); }
void Window::AdListener::Completed() {
  completeCalled = true;
  Write(": Completed");
}
// Replaces the line written by Completed with a summary. A rewarded ad closed early has no
// completion and reads ": Successful Impression".
void Window::AdListener::Closed() const {
  Write(completeCalled ? ": Impression and Completed" : ": Successful Impression");
}

// Used for the access window and the panel alike, so both get the same order and scale.
UiRect& Window::CreateCanvas() {
  Canvas& canvas = CanvasConstructor::CreateCanvas(HiddenInformation::sceneName);
  canvas.set_order(kCanvasOrder);
  canvas.set_reference_size({kReferenceSize, kReferenceSize});
  return *canvas.object().Add<UiRect>();
}

Window::HiddenWindow(std::string backToSceneName, UiRect& parent)
    : CanvasConstructor(HiddenInformation::sceneName, parent), backToSceneName(std::move(backToSceneName)) {
  const Rect safe = Screen::safe_area();
  // Converts the top inset from screen pixels to canvas units: an inset of 100 on a screen 2000
  // high, with a parent 700 high, gives 35. It must be set before CreateGUI starts, which reads it
  // first of all.
  safeAreaTopOffset = parent.size().y * (safe.y / Screen::size().y);
  CoroutineHandler::Start(CreateGUI());
}

// `h` is the height used so far, measured down from the top of the content. Each part is placed at
// -h and then adds its own height, so the order of the steps is the order on screen.
Steps Window::CreateGUI() {
  const Ref<SceneObject> root = baseObject;  // The window goes with it.
  float h = safeAreaTopOffset + 5;
  baseObject->Add<UiImage>()->set_color(kBackground);

  const Rect safe = Screen::safe_area();
  const Vec2 screen = Screen::size();
  // The height here is provisional; the last line of the coroutine replaces it with the sum in
  // `h`.
  mainScrollRect = AddRectView(*baseTran, kContentHeight);
  UiRect& view = mainScrollRect->rect();
  // Horizontally the view follows the safe area, and its lower 17% of the height is left free for
  // the banner. The zero size delta makes it fill the anchors exactly.
  view.set_anchors({{safe.x / screen.x, kBannerFree}, {safe.max().x / screen.x, 1}});
  view.set_size_delta({});
  mainContentTran = mainScrollRect->content();
  // Works together with the width set at the end. With a centred pivot and an offset of 40, the
  // content is 40 narrower and moves 20 left, which leaves the whole gap at the right for the
  // scroll bar.
  mainContentTran->set_anchored_position({-rightScrollOffset / 2, 0});

  UiRect& scroll = AddObject("Scroll", view, {1, 0, 1, 1}, {0, 0, kScrollWidth, 0}, 1, 0.5f);
  scroll.object().Add<UiImage>()->set_color(kScrollColor);
  const Ref<UiSlider> bar = scroll.object().Add<UiSlider>();
  bar->set_vertical(true);
  UiRect& handle = AddObject("Handle", scroll, {0, 0, 1, 0.2f}, {});
  handle.object().Add<UiImage>()->set_color(kHandleColor);
  bar->set_handle(handle);
  mainScrollRect->set_bar(bar);

  UiText& info = AddText(*mainContentTran, {0, 1, 1, 1}, {0, -h, 0, 0}, 0.5f, 1);
  info.object().set_name("Info");
  info.style().align = TextAlign::Top;
  info.style().max_size = 30;
  info.set_color(kWhite);
  info.set_outline(1, kBlack);
  // AddAdsInfo must run before the interstitial interval is set to zero further down, so that the
  // text shows the game's own value. The list of notifications is empty where the plug-in can't be
  // called.
  const std::string text =
      AddProjectInfo() + AddAdsInfo() + AddSceneOffersInfo() + "\n" + NativeNotifications::GetAllNotifications();
  info.set_text(text);
  // One line more than there are line breaks: 6 breaks make 7 lines. Lines that wrap are not
  // counted, so very long entries need more room than this.
  const float text_height = static_cast<float>(std::ranges::count(text, '\n') + 1) * kLineHeight;
  info.rect().set_size_delta({0, text_height});
  h += text_height;
  co_await NextFrame();
  // The window may be destroyed while the coroutine waits. `root` is a local reference, so it can
  // be tested without touching members that may be gone; every wait needs this test after it.
  if (!root) co_return;

  UiRect& block = AddVertical(*mainContentTran);
  // With the pivot at the top left, the block hangs down from -h.
  block.set_pivot({0, 1});
  block.set_anchors({{0, 1}, {1, 1}});
  block.set_anchored_position({0, -h});
  block.set_size_delta({0, kBlockHeight});

  UiRect& utilities = AddHorizontal(block);
  Named(AddButton(utilities, "Rate app", {root, [] { Device::OpenLink(ConstSettings::GetApplicationMarketURL()); }}),
        "Rate app");
  // The toggle starts from whether the helper exists now, since it lives in the service container
  // and can outlast an earlier panel.
  Named(AddToggle(utilities, "Test Helper",
                  static_cast<bool>(ServiceContainer::container()->Get<HiddenInformation::TestHelper>()),
                  Toggled{root,
                          [](ChangeToggle&, bool on) {
                            if (on) {
                              ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
                            } else if (const auto helper =
                                           ServiceContainer::container()->Get<HiddenInformation::TestHelper>()) {
                              engine::Destroy(Ref<Component>(helper));
                            }
                          }}),
        "Test Helper");
  Named(AddToggle(utilities, "Unlock progress", *ZuvSettings::isUnlockedProgress,
                  Toggled{root, [](ChangeToggle&, bool on) { *ZuvSettings::isUnlockedProgress = on; }}),
        "Unlock progress");
  // Wipes every preference, including the marks kept by the notification code. Obsolete
  // notifications are then cancelled again at the next Build, and repeating ones are scheduled
  // anew.
  Named(AddButton(utilities, "Clear data", {root, [] { Preferences::DeleteAll(); }}), "Clear data");
  Named(AddButton(utilities, "Close", {root, [this] { CloseWindow(); }}), "Close");

  UiRect& gameplay = AddHorizontal(block);
  Audio::AudioStreamContainer& music = Audio::AudioController::GetGroup(Audio::StreamGroup::MUSIC);
  // The label speaks of music being on while the group stores muting, hence the negation here and
  // in the handler.
  Named(AddToggle(gameplay, "Enable Music", !music.IsMuted(),
                  Toggled{root,
                          [](ChangeToggle&, bool on) {
                            Audio::AudioController::GetGroup(Audio::StreamGroup::MUSIC).Mute(!on, false);
                          }}),
        "Enable Music");
  Named(AddToggle(gameplay, "Debug Ads", AdLayer::settings().debug_mode,
                  Toggled{root, [](ChangeToggle&, bool on) { AdLayer::settings().debug_mode = on; }}),
        "Debug Ads");
  // Also closes the app; see CallNotification.
  Named(AddButton(gameplay, "Test Push", &Window::CallNotification), "Test Push");

  UiRect& ads = AddHorizontal(block);
  Named(AddButton(ads, "Interstitial", {root, [this] { OnShowInterstitial(); }}), "Interstitial");
  Named(AddButton(ads, "Rewarded", {root, [this] { OnShowRewarded(); }}), "Rewarded");
  // Kept so that RefreshBannerPlace can correct the toggle when the banner changes by other means.
  bannerVisibleToggle = Named(AddToggle(ads, "Small Banner", AdsManager::GetBannerVisible(),
                                        Toggled{root, [this](ChangeToggle&, bool on) { OnToggledBanner(on); }}),
                              "Small Banner")
                            .template Get<UiToggle>();

  UiRect& place = AddHorizontal(block);
  // On means bottom. MoveBanner and RefreshBannerPlace read this toggle to learn which edge is in
  // use.
  bannerDownToggle = Named(AddToggle(place, "Ad Bot|Top", true,
                                     Toggled{root, [this](ChangeToggle&, bool on) { MoveBannerTopBot(on); }}),
                           "Ad Bot|Top")
                         .template Get<UiToggle>();
  Named(AddButton(place, "Ad Left", {root, [this] { MoveBannerLeft(); }}), "Ad Left");
  Named(AddButton(place, "Ad Center", {root, [this] { MoveBannerCenter(); }}), "Ad Center");
  Named(AddButton(place, "Ad Right", {root, [this] { MoveBannerRight(); }}), "Ad Right");

  UiRect& debug = AddHorizontal(block);
  for (size_t i = 0; i < AdLayer::settings().manager_ids.size(); ++i) {
    const std::string label = fmt::format("Open Debugger {}", i);
    // `i` is captured by value because the loop variable is gone when the button is pressed.
    Named(AddButton(debug, label, {root, [i] { OpenMediationDebugger(i); }}), label);
  }
  Named(AddButton(debug, "ValidateAd", &AdLayer::ValidateIntegration), "ValidateAd");
  h += kBlockHeight;
  co_await NextFrame();
  if (!root) co_return;

  // May be null. The rows are then still made, but report an error and receive no load or show
  // events.
  adManager = AdsManager::current();
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    // The rows must exist before the three calls below, which look them up by kind and write
    // nothing when a row is missing.
    lastAdInfo[Index(kind)] = CreateInfoFiled(fmt::format("Last{}", KindName(kind)), h).template Get<UiText>();
  }
  UpdateLastInfo(AdKind::Banner);
  UpdateLastInfo(AdKind::Interstitial);
  // There is no result yet, so the empty text leaves just the label and what is known of the last
  // ad.
  OnRewardedrResult("");

  // Saved before it is zeroed, and restored by CloseWindow. Zero lets testers ask for
  // interstitials one after another without waiting out the interval.
  interstiitalInterval = AdLayer::settings().interstitial_interval;
  AdLayer::settings().interstitial_interval = 0;
  for (const AdKind kind : kKinds) {
    UiText& current = CreateInfoFiled(fmt::format("Current{}", KindName(kind)), h);
    // The reason for a missing ad isn't known at this point, so it says "unknown" until
    // OnFailedToLoad supplies the error.
    current.set_text(adManager && adManager->IsReady(kind) ? KindName(kind) + " Ad: Ready"
                                                           : KindName(kind) + " Ad laod error: unknown");
    currentAdInfo[Index(kind)] = current.template Get<UiText>();
    // Type and row are filled in before the subscriptions below, so the first event already finds
    // a complete listener.
    AdListener& listener = adListeners[Index(kind)];
    listener.type = kind;
    listener.info = CreateInfoFiled(fmt::format("State{}", KindName(kind)), h).template Get<UiText>();
  }

  if (adManager) {
    adManager->OnLoaded += {root, [this](AdKind kind) {
                              // Kinds beyond Rewarded have no row here, so they must not be used
                              // as an index. The comparison relies on the three shown kinds coming
                              // first in the enum.
                              if (kind <= AdKind::Rewarded)
                                currentAdInfo[Index(kind)]->set_text(KindName(kind) + " Ad: Ready");
                            }};
    adManager->OnFailedToLoad += {root, [this](AdKind kind, const std::string& error) {
                                    if (kind <= AdKind::Rewarded) {
                                      currentAdInfo[Index(kind)]->set_text(KindName(kind) + " Ad laod error: " + error);
                                    }
                                  }};
    for (const AdKind kind : kKinds) {
      MediationManager::Events& events = adManager->events(kind);
      // Points into the window's own array. Binding the handlers to `root` is what ends them
      // before the pointer goes stale.
      AdListener* listener = &adListeners[Index(kind)];
      events.shown += {root, [listener] { listener->Shown(); }};
      events.failed_to_show += {root, [listener](const std::string& error) { listener->FailedToShow(error); }};
      events.clicked += {root, [listener] { listener->Clicked(); }};
      events.completed += {root, [listener] { listener->Completed(); }};
      events.closed += {root, [listener] { listener->Closed(); }};
    }
  }
  // Banners also change outside the panel's own buttons, so the box and the toggle follow these
  // events and not just the clicks.
  AdsManager::OnBannerShown += {root, [this] { RefreshBannerPlace(); }};
  AdsManager::OnBannerHidden += {root, [this] { RefreshBannerPlace(); }};

  // Attached to the window's base and not to the scrolled content, so it stays in place where the
  // banner would appear.
  UiRect& banner_place =
      AddObject("BannerPlace", *baseTran, {0.5f, 0, 0.5f, kBannerPlaceHeight}, {0, 0, kBannerPlaceWidth, 0}, 0.5f, 0);
  bannerPlace = banner_place.object().Add<UiImage>();
  bannerPlace->set_color(kBannerPlaceColor);
  banner_place.object().Add<UiButton>()->OnClick += &Audio::ButtonClickSound::Play;
  RefreshBannerPlace();
  // Only now does `h` include all rows. The narrower width is the other half of the shift made for
  // the scroll bar.
  mainContentTran->set_size_delta({-rightScrollOffset, h});
}

// Places a row at the current height and moves `h` past it, so successive calls stack downwards
// without the caller doing sums.
UiText& Window::CreateInfoFiled(std::string objName, float& h) {
  UiRect& row = AddObject(std::move(objName), *mainContentTran, {0, 1, 1, 1}, {0, -h, 0, kInfoRowHeight}, 0.5f, 1);
  UiText& text = AddText(row, {0.05f, 0, 1, 1}, {});
  // Read back from the row because objName has been moved from.
  text.object().set_name(row.object().name() + "Text");
  text.style().align = TextAlign::Left;
  text.set_color(kWhite);
  h += kInfoRowHeight;
  return text;
}

std::string Window::AddProjectInfo() {
  const Hardware hardware = Device::hardware();
  return fmt::format(
      "{}: <b>{}</b>\nEngine: <b>{}</b> Prototype: <b>{}</b> Ad layer: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}",
      Device::app_id(), Device::app_version(), "Brulo engine", kPrototypeVersion, AdLayer::version(),
      hardware.processor_count, hardware.processor_megahertz, hardware.operating_system, hardware.memory_megabytes,
      hardware.graphics_megabytes);
}

std::string Window::AddAdsInfo() {
  const AdSettings& settings = AdLayer::settings();
  return fmt::format(
      "\nAudience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|LoadMode:<b>{}</b>|Consent:<b>{}</b>",
      EnumName(settings.audience), settings.interstitial_interval, settings.banner_refresh_interval,
      EnumName(settings.loading_mode), EnumName(settings.consent));
}

// The offer is made just to read its settings. If that throws, the text gathered so far is dropped
// and a fixed message is returned, so the rest of the panel is still built.
std::string Window::AddSceneOffersInfo() {
  std::string text = "\nRate Me ";
  try {
    RateMePlugin::RateMeOffer offer;
    if (offer.IsEmpty()) return text + "is <b>disabled!</b>";
    text += "after: <b>";
    // Scenes A and B give "after: <b>A B </b>scenes. ", the trailing space of each name serving as
    // the separator.
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = offer.Interval({});
    // The largest float stands for "no interval", which is shown as once per session.
    return text + (interval != std::numeric_limits<float>::max() ? fmt::format("With interval: <b>{}</b> sec", interval)
                                                                 : std::string("<b>Once per session</b>"));
  } catch (const std::exception& e) {
    Utils::LogException(e, "");
    return "\nRate Me is <b>not defined!</b>";
  }
}

void Window::OnShowInterstitial() {
  // When no ad starts, the panel stays visible. Hiding it regardless would leave nothing on screen
  // to bring it back.
  if (!AdsManager::ShowInterstitial()) return;
  baseObject->set_active(false);
  // Marks that a close event is expected. Each showing adds one more subscription, and this flag
  // lets the first handler do the work while the rest return.
  fullscreen_waiting_ = true;
  AdsManager::OnInterstitialClosed += {baseObject, [this] { OnFullScreenAdClosed(); }};
}

void Window::OnShowRewarded() {
  // The two callbacks report the outcome, while the closing event below brings the panel back;
  // they are handled separately.
  const bool started = AdsManager::TryShowRewardedVideoAd({baseObject, [this] { OnRewardedrResult("Success"); }},
                                                          {baseObject, [this] { OnRewardedrResult("Fail"); }});
  if (!started) return;
  fullscreen_waiting_ = true;
  AdsManager::OnRewardedClosed += {baseObject, [this] { OnFullScreenAdClosed(); }};
  baseObject->set_active(false);
}

// "Success" with the info "X" reads "Last Rewarded: Success X". Empty info adds no trailing space.
void Window::OnRewardedrResult(const std::string& valid) {
  const std::string last = AdsManager::GetInfoLastActiveAd(AdKind::Rewarded);
  if (const Ref<UiText>& row = lastAdInfo[Index(AdKind::Rewarded)]) {
    row->set_text("Last Rewarded: " + valid + (last.empty() ? "" : " " + last));
  }
}

void Window::OnFullScreenAdClosed() {
  // Tests and clears the flag in one step, so older subscriptions fired by the same event do
  // nothing.
  if (!std::exchange(fullscreen_waiting_, false)) return;
  baseObject->set_active(true);
  // The rewarded row needs no update here, as OnRewardedrResult writes it.
  UpdateLastInfo(AdKind::Interstitial);
}

void Window::UpdateLastInfo(AdKind kind) {
  const std::string last = AdsManager::GetInfoLastActiveAd(kind);
  if (const Ref<UiText>& row = lastAdInfo[Index(kind)]) {
    row->set_text(last.empty() ? fmt::format("Last {} information not found", KindName(kind))
                               : fmt::format("Last {}: {}", KindName(kind), last));
  }
}

void Window::OnToggledBanner(bool on) {
  // Acts just on a difference. RefreshBannerPlace sets this toggle to match the banner, and a
  // handler run from there finds both equal and asks for nothing.
  if (AdsManager::GetBannerVisible() != on) on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
  // Asks for the actual state instead of trusting `on`, since a requested banner need not be
  // visible yet.
  if (bannerPlace) bannerPlace->object().set_active(!AdsManager::GetBannerVisible());
}

// `horizontal` indexes the arrays unchecked: 0 is left, 1 centre and 2 right. Top or bottom comes
// from the toggle, with bottom assumed when there is none.
void Window::MoveBanner(int horizontal) {
  const bool bottom = !bannerDownToggle || bannerDownToggle->on();
  static constexpr std::array kBottom{BannerPosition::BottomLeft, BannerPosition::BottomCenter,
                                      BannerPosition::BottomRight};
  static constexpr std::array kTop{BannerPosition::TopLeft, BannerPosition::TopCenter, BannerPosition::TopRight};
  AdsManager::SetBannerPosition((bottom ? kBottom : kTop)[horizontal]);
  RefreshBannerPlace();
}

void Window::MoveBannerTopBot(bool bottom) {
  const BannerPosition position = AdsManager::GetAdPos();
  // Nothing to do when the banner is already at the wanted edge; mirroring it would send it to the
  // other one.
  if (IsBottom(position) == bottom) return;
  AdsManager::RefreshSmallBanner(Mirrored(position), BannerSize::Banner);
  if (mainScrollRect) {
    // Leaves the free strip on the banner's side. At the bottom the view spans 0.17 to 1 of the
    // height, at the top 0 to 0.83.
    mainScrollRect->rect().set_anchors(bottom ? Anchors{{0, kBannerFree}, {1, 1}}
                                              : Anchors{{0, 0}, {1, 1 - kBannerFree}});
  }
  RefreshBannerPlace();
}

// Brings the box and the toggle in line with the banner's state. The box shows where the banner
// would be, so it is visible just when the banner is not.
void Window::RefreshBannerPlace() {
  // The buttons work a frame before the box is made, so a click can come here early.
  if (!bannerPlace) return;
  const bool visible = AdsManager::GetBannerVisible();
  bannerPlace->object().set_active(!visible);
  // Set just when it differs, which avoids needless change events.
  if (bannerVisibleToggle && bannerVisibleToggle->on() != visible) bannerVisibleToggle->set_on(visible);
  const BannerPosition position = AdsManager::smallBannerLifecycle()->GetPosition();
  // Serves as both anchor and pivot, which puts the box flush with its edge. For BottomRight x is
  // 1: the anchors are {1, 0} to {1, 0.15}, and the 350 units of width extend to the left.
  const float x = position == BannerPosition::TopLeft || position == BannerPosition::BottomLeft     ? 0
                  : position == BannerPosition::TopRight || position == BannerPosition::BottomRight ? 1
                                                                                                    : 0.5f;
  const bool bottom = !bannerDownToggle || bannerDownToggle->on();
  UiRect& rect = bannerPlace->rect();
  rect.set_anchors(bottom ? Anchors{{x, 0}, {x, kBannerPlaceHeight}} : Anchors{{x, 1 - kBannerPlaceHeight}, {x, 1}});
  rect.set_pivot({x, bottom ? 0.f : 1.f});
  rect.set_size_delta({kBannerPlaceWidth, 0});
}

// The ten seconds leave time for the app to close, so the notification can be seen arriving
// without it. Build must come before Quit, and the id is a random one.
void Window::CallNotification() {
  NativeNotifications::Builder("Test Title", "Test message").DelaySeconds(10).Build();
  Device::Quit();
}

// managerIndex counts through the manager_ids in the ad settings, as the buttons do. Without a
// manager for it nothing is opened.
void Window::OpenMediationDebugger(size_t managerIndex) {
  Utils::Try("OpenMediationDebugger", [&] {
    if (const Ref<MediationManager> manager = AdLayer::Initialize(AdLayer::settings().allowed_kinds, managerIndex)) {
      manager->TryOpenDebugger();
    }
  });
}

void Window::CloseWindow() {
  // Must come before the game's scene returns, or the game would run on with the zero set by
  // CreateGUI.
  AdLayer::settings().interstitial_interval = interstiitalInterval;
  AdsManager::ResetLastInterstitialTime();
  // A local copy, because loading the scene can destroy this window together with the member.
  const std::string back = backToSceneName;
  Stage::Load(back);
  // Uses a static function and no window, so it can still run a second later, when the panel has
  // gone.
  DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, kRefreshBannerDelay, true);
  // The subscriptions end with the root, which goes with the scene.
}

}  // namespace Zuv
