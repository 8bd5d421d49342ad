#pragma once

#include "engine/device/device.h"
#include "framework/ui/warning_panel.h"

namespace Zuv {

// Holds a step sequence until the internet may be used, and meanwhile tells the player why.
class WaitAllowInternet {
 public:
  using Question = std::function<bool()>;

  // While set, carrier data counts as no connection.
  static inline Slot<bool> isUseWiFiOnly;

  static std::string_view LangTextWaitNetworcConnection();

  // Either question may be empty, which means yes.
  explicit WaitAllowInternet(Question IsStillWaitReachable = nullptr, Question isDisplayDialog = nullptr)
      : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

  // Once a frame. False when the wait is over.
  bool MoveNext();
  bool dialogVisible() const { return dialog_visible_; }

 private:
  void ShowDialog();
  void HideDialog();

  Question IsStillWaitReachable, isDisplayDialog;
  bool dialog_visible_ = false;
  std::optional<Reachability> currentReachability;
  Ref<WarningPanel> panel;
};

// The network wait, for code that downloads:  co_await NetworkReachabilityHandler::WaitAllowLoading();
class NetworkReachabilityHandler {
 public:
  static bool isUseWiFiOnly() { return *WaitAllowInternet::isUseWiFiOnly; }
  static void set_isUseWiFiOnly(bool only) { *WaitAllowInternet::isUseWiFiOnly = only; }
  static std::string_view LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }

  static Steps WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable = nullptr,
                                WaitAllowInternet::Question isDisplayDialog = nullptr);
};

}  // namespace Zuv
