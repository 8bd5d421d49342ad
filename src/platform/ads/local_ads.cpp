/*
 * Plays the part of an ad network with timers and the objects of its template. SetEnabled and
 * Restock start a Load, which puts an ad in stock after a second; Show then raises the banner or
 * the card, and closing the card restocks its kind. The banner follows a wish: whatever may change
 * it starts UpdateBanner, which compares what is wanted and ready with what is on screen. Both
 * showing steps wait a frame before they report.
 */
#include "platform/ads/local_ads.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace {

constexpr float kLoadSeconds = 1, kRetrySeconds = 5, kVideoSeconds = 3;
constexpr std::array kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};

}  // namespace

void LocalAds::Describe(Schema<LocalAds>& schema) {
  schema.Field("banner", &LocalAds::banner_).Required();
  schema.Field("card", &LocalAds::card_).Required();
  schema.Field("title", &LocalAds::title_).Required();
  schema.Field("videoBar", &LocalAds::video_bar_).Required();
  schema.Action("Click", &LocalAds::Click);
  schema.Action("ClickCard", &LocalAds::ClickCard);
  schema.Action("Close", &LocalAds::Close);
}

Ref<LocalAds> LocalAds::Make(int enabled_kinds) {
  const Ref<LocalAds> ads = Template::Load("LocalAds/LocalAds")->Copy()->Get<LocalAds>();
  Stage::KeepAcrossScenes(ads->object());
  // Bit n stands for the AdKind n: 5, binary 101, enables the banner and the rewarded video but
  // not the interstitial.
  for (const AdKind kind : kKinds) ads->SetEnabled(kind, enabled_kinds >> static_cast<int>(kind) & 1);
  return ads;
}

bool LocalAds::IsReady(AdKind kind) const {
  return IsEnabled(kind) && stock(kind).loaded &&
         (kind != AdKind::Interstitial || AdLayer::HasInterstitialIntervalPassed());
}

void LocalAds::SetEnabled(AdKind kind, bool enabled) {
  stock(kind).enabled = enabled;
  Restock(kind);
  if (kind == AdKind::Banner) Start(UpdateBanner());
}

void LocalAds::Restock(AdKind kind) {
  Stock& ads = stock(kind);
  // An ad in stock or a load under way is enough, so repeated calls start no second load.
  if (ads.enabled && !ads.loaded && !ads.loading.running()) ads.loading = Start(Load(kind));
}

Steps LocalAds::Load(AdKind kind) {
  co_await RealSeconds(kLoadSeconds);
  // The fault is read again after each 5 s wait, so the load completes by itself once NoFill is
  // turned off.
  while (*fault == Fault::NoFill) {
    OnFailedToLoad(kind, "No fill");
    co_await RealSeconds(kRetrySeconds);
  }
  stock(kind).loaded = true;
  OnLoaded(kind);
  if (kind == AdKind::Banner) Start(UpdateBanner());
}

void LocalAds::Show(AdKind kind) {
  if (kind == AdKind::Banner) banner_wanted_ = true;
  Start(kind == AdKind::Banner ? UpdateBanner() : ShowCard(kind));
}

void LocalAds::HideBanner() {
  banner_wanted_ = false;
  Start(UpdateBanner());
}

Steps LocalAds::UpdateBanner() {
  co_await NextFrame();
  const bool shown = banner_wanted_ && IsReady(AdKind::Banner);
  // Once one call has switched the banner, others started in the same frame find nothing to change
  // and raise no second event.
  if (shown == banner_->active()) co_return;
  Events& banner = events(AdKind::Banner);
  if (shown && *fault == Fault::FailToShow) {
    banner.failed_to_show("The test fault is on");
    co_return;
  }
  banner_->set_active(shown);
  stock(AdKind::Banner).served = true;
  (shown ? banner.shown : banner.closed)();
}

Steps LocalAds::ShowCard(AdKind kind) {
  // The card is looked at before the wait and again after it, since two requests in one frame can
  // both find it free; the first to resume takes it.
  const bool ready = IsReady(kind) && card_kind_ == AdKind::None;
  co_await NextFrame();
  if (!ready || card_kind_ != AdKind::None || *fault == Fault::FailToShow) {
    events(kind).failed_to_show(ready ? "The test fault is on" : "No ad is ready");
    co_return;
  }

  card_kind_ = kind;
  close_asked_ = false;
  stock(kind).loaded = false;
  stock(kind).served = true;
  title_->Get<UiText>()->set_text(fmt::format("TEST AD\n{}", EnumName(kind)));
  video_bar_->set_active(kind == AdKind::Rewarded);
  card_->set_active(true);
  events(kind).shown();

  // Only a rewarded video runs the bar: each frame adds its real time divided by 3, so 0.3 s fills
  // a tenth. Closing it early leaves the loop without raising completed.
  for (float watched = 0; kind == AdKind::Rewarded && watched < 1 && !close_asked_;) {
    watched += Time::real_delta() / kVideoSeconds;
    video_bar_->Get<UiImage>()->set_fill(watched);
    if (watched >= 1) events(kind).completed();
    co_await NextFrame();
  }
  co_await Until([this] { return close_asked_; });
  co_await NextFrame();

  // The card is freed and the interval restarted before closed is raised, so its listeners already
  // see the state that follows the ad.
  card_->set_active(false);
  card_kind_ = AdKind::None;
  if (kind == AdKind::Interstitial) AdLayer::RestartInterstitialInterval();
  Restock(kind);
  events(kind).closed();
}

void LocalAds::Click(AdKind kind) { events(kind).clicked(); }

std::string LocalAds::LastNetwork(AdKind kind) const {
  // Native and None have no stock, so the kind is tested first; otherwise at() would throw.
  return kind < AdKind::Native && stock(kind).served ? "Local" : "";
}

Vec2 LocalAds::banner_pixels() const { return Canvas::ScreenBox(*banner_).size(); }

void LocalAds::set_banner_position(BannerPosition position) {
  if (position == BannerPosition::Undefined) return;
  banner_position_ = position;
  const Vec2 anchor = BannerAnchor(position);
  const Ref<UiRect> rect = banner_->Get<UiRect>();
  rect->set_pivot(anchor);
  rect->set_anchors({anchor, anchor});
}

void LocalAds::TryOpenDebugger() {
  for (const AdKind kind : kKinds) {
    Log::Info("Local ads: {} enabled: {}, loaded: {}, ready: {}", EnumName(kind), IsEnabled(kind), stock(kind).loaded,
              IsReady(kind));
  }
}
