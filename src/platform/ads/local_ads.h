/*
 * Declares a manager that keeps a stock for each of Banner, Interstitial and Rewarded, and one
 * card that the full-screen kinds share. Load fills a stock and ShowCard uses it up, while a
 * loaded banner stays in stock. Describe binds the objects and actions to the template by name.
 */
#pragma once

#include "engine/prelude.h"
#include "platform/ads/ad_layer.h"

// The stand-in for an ad network: a labelled test banner and a full-screen card, from the template "LocalAds/LocalAds".
class LocalAds : public MediationManager {
 public:
  // What testers can make go wrong.
  enum class Fault { None, NoFill, FailToShow };
  static inline Slot<Fault> fault;

  static void Describe(Schema<LocalAds>& schema);
  static Ref<LocalAds> Make(int enabled_kinds);

  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind) override;
  void HideBanner() override;
  bool IsEnabled(AdKind kind) const override { return kind < AdKind::Native && stock(kind).enabled; }
  void SetEnabled(AdKind kind, bool enabled) override;
  std::string LastNetwork(AdKind kind) const override;

  BannerSize banner_size() const override { return BannerSize::Banner; }
  Vec2 banner_pixels() const override;
  BannerPosition banner_position() const override { return banner_position_; }
  void set_banner_position(BannerPosition position) override;

  void TryOpenDebugger() override;

 private:
  // `served` stays true after the first showing, and `loading` is what Restock asks to avoid a
  // second load.
  struct Stock {
    bool enabled = false, loaded = false, served = false;
    StepsHandle loading;
  };

  // The kind is the index, so Native and None make at() throw.
  Stock& stock(AdKind kind) { return stocks_.at(static_cast<size_t>(kind)); }
  const Stock& stock(AdKind kind) const { return stocks_.at(static_cast<size_t>(kind)); }

  void Restock(AdKind kind);
  Steps Load(AdKind kind);
  Steps UpdateBanner();
  Steps ShowCard(AdKind kind);
  void Click(AdKind kind);
  void ClickCard() { Click(card_kind_); }
  void Close() { close_asked_ = true; }

  Ref<SceneObject> banner_, card_, title_, video_bar_;
  std::array<Stock, 3> stocks_;
  BannerPosition banner_position_ = BannerPosition::BottomCenter;
  // None while the card is free.
  AdKind card_kind_ = AdKind::None;
  // The banner's wish outlasts a time when no banner is ready, so a finished load can still show
  // it. `close_asked_` is reset as each card opens.
  bool banner_wanted_ = false, close_asked_ = false;
};
