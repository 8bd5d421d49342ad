/*
 * Polls the device's reachability through MoveNext and shows a WarningPanel while the network may
 * not be used. WaitAllowLoading wraps this in a coroutine that ends when MoveNext returns false.
 * The dialog's buttons change the shared isUseWiFiOnly, which the next poll reads.
 */
#include "framework/ui/wait_allow_internet.h"

#include "framework/ui/system_texts.h"

namespace Zuv {

std::string_view WaitAllowInternet::LangTextWaitNetworcConnection() {
  return RussianOrEnglish("Ожидание сетевого подключения", "Waiting for network connection");
}

bool WaitAllowInternet::MoveNext() {
  const Reachability now = Device::reachability();
  const bool allowed = now == Reachability::LocalNetwork || (now == Reachability::CarrierData && !*isUseWiFiOnly);
  if (allowed || (IsStillWaitReachable && !IsStillWaitReachable())) {
    HideDialog();
    return false;
  }
  // After a change the old dialog goes in this call, and one for the new state comes in the next.
  // currentReachability starts empty, so the first call counts as a change and shows no dialog
  // yet.
  if (std::exchange(currentReachability, now) != now || (isDisplayDialog && !isDisplayDialog())) {
    HideDialog();
  } else if (!dialog_visible_) {
    ShowDialog();
  }
  return true;
}

void WaitAllowInternet::ShowDialog() {
  dialog_visible_ = true;
  if (currentReachability == Reachability::None) {
    panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true).SetEndlessProgress();
    return;
  }
  panel = WarningPanel::Show(
      RussianOrEnglish("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only"), true);
  // The accepting lambda keeps its own Ref, as HideDialog empties the member. Cancelling clears
  // the setting, so the next MoveNext on carrier data ends the wait.
  panel->SetToggle(RussianOrEnglish("Использовать WiFi сеть", "Using WiFi only"))
      .OnAccept([asked = panel] { *isUseWiFiOnly = asked->TryGetToggleValue().value_or(*isUseWiFiOnly); })
      .OnCancel([] { *isUseWiFiOnly = false; });
}

void WaitAllowInternet::HideDialog() {
  dialog_visible_ = false;
  if (panel) std::exchange(panel, nullptr)->HideMessage();
}

Steps NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable,
                                                   WaitAllowInternet::Question isDisplayDialog) {
  WaitAllowInternet wait(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
  while (wait.MoveNext()) co_await NextFrame();
}

}  // namespace Zuv
