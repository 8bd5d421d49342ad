/*
 * Looks up the app's version on its store page and remembers a newer one in the preferences. A
 * check that is due downloads the page, cuts the version out of it, compares it with the running
 * one and then shows the result; otherwise the result is shown from what is stored. The
 * preferences are the only state shared by these steps, so CompareVersion has to store its finding
 * before ShowCheckResult reads it. The stored version and the date it was first seen are deleted
 * together.
 */
#include "framework/ui/check_version_module.h"

#include <charconv>

#include "engine/device/web_request.h"
#include "engine/storage/preferences.h"
#include "framework/core/awake_static.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"
#include "framework/core/zuv_settings.h"
#include "framework/ui/warning_panel.h"

namespace Zuv {
namespace {

constexpr std::string_view kLastCheckPref = "dateVersLastCheck";
constexpr std::string_view kNewVersionPref = "requereVersionUpdateStr";
constexpr std::string_view kFirstSeenPref = "dateFirstRequereUpdate";
constexpr int kDaysBetweenChecks = 1;
constexpr int kDaysOfGrace = 14;

constexpr std::string_view kVersionLabel = ">Current Version<";
constexpr size_t kSearchedAfterLabel = 120;

// Two to four numbers. They compare from the left, and a missing one is the lowest.
using Version = std::vector<int>;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Version> ParseVersion(std::string_view text) {
  Version version;
  const char* const end = text.data() + text.size();
  // "1.2.3" gives {1, 2, 3}. "7", "1.2.", "1.2b" and five numbers all give nullopt, as does a
  // number too large for an int. The digit test also keeps out a minus sign, which from_chars
  // would accept.
  for (const char* next = text.data(); next != end && IsDigit(*next);) {
    const auto [after, error] = std::from_chars(next, end, version.emplace_back());
    if (error != std::errc{}) break;
    if (after == end && version.size() >= 2 && version.size() <= 4) return version;
    if (after == end || *after != '.') break;
    next = after + 1;
  }
  return std::nullopt;
}

bool IsNewerThanRunning(std::string_view text) {
  const std::optional<Version> running = ParseVersion(Device::app_version());
  // Numbers are compared, not characters, so 1.9 is older than 1.10. An unreadable `text` gives
  // nullopt, which orders below every version, so it never counts as newer.
  return running && running < ParseVersion(text);
}

void LogFailure(std::string_view reason) { Log::Warning("Check version on market failed! Error:{}", reason); }

void ForgetUpdate() {
  Preferences::Delete(kFirstSeenPref);
  Preferences::Delete(kNewVersionPref);
}

}  // namespace

void CheckVersionModule::StaticAwake() {
  AwakeStatic::Done();
  if (Device::platform() == Platform::Android) NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
  if (Device::reachability() != Reachability::None && Utils::HasTimePassed(kLastCheckPref, kDaysBetweenChecks, true)) {
    CoroutineHandler::Start(DownloadVersionGooglePlay());
  } else {
    ShowCheckResult();
  }
}

Steps CheckVersionModule::DownloadVersionGooglePlay() {
  const WebRequest request(
      fmt::format("{}{}&hl=en", ZuvSettings::settings().store_details_url, ConstSettings::GetApplicationAlias()),
      {.headers = {{"User-Agent", std::string(ConstSettings::store_user_agent)}}});
  // `request` lives in the coroutine's frame, so the reference stays valid while this waits.
  co_await Until([&] { return request.done(); });

  if (request.failed()) {
    LogFailure(request.error());
  } else {
    // Written only once a page has arrived; a failed request does not count as a check made.
    Utils::SetCurrentTimeToPref(kLastCheckPref);
    if (ParsePage(request.body())) co_return;
  }
  // Reached after a failed request and after a page for which ParsePage returned false.
  ForgetUpdate();
}

bool CheckVersionModule::ParsePage(std::string_view page) {
  const size_t label = page.find(kVersionLabel);
  if (label == std::string_view::npos || label == 0) return false;
  // The label ends with the '<' of the next tag, so `kept` begins inside that tag.
  const std::string_view kept = page.substr(label + kVersionLabel.size(), kSearchedAfterLabel);
  Log::Write(LogLevel::Info, kept);
  if (kept.size() < kSearchedAfterLabel) {
    LogFailure(" the page ends too soon");
    return true;
  }

  // Finds the first '>' directly followed by a digit. In "/div><span>1.2.3</span>" that is the end
  // of the span tag, and the version runs from there to the next '<', giving "1.2.3".
  const auto tag_end = std::ranges::adjacent_find(kept, [](char a, char b) { return a == '>' && IsDigit(b); });
  if (tag_end == kept.end()) {
    LogFailure(" not found version");
    return kept.ends_with('>');  // The version may have been next.
  }
  const std::string version(tag_end + 1, std::find(tag_end, kept.end(), '<'));
  // No '<' came before the end of `kept`, so the version may be cut short. It is not compared, and
  // a known update stays.
  if (tag_end + 1 + version.size() == kept.end()) return true;
  if (version.size() == 4 || version.size() == 5) {
    CompareVersion(version);
    ShowCheckResult();
  } else {
    LogFailure(fmt::format(" wrong version size {} chars.", version.size()));
  }
  return true;
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
  if (!loadedVersion.empty() && !ParseVersion(loadedVersion)) {
    return LogFailure(fmt::format(" '{}' is not a version", loadedVersion));
  }
  if (IsNewerThanRunning(loadedVersion)) {
    Preferences::SetString(kNewVersionPref, loadedVersion);
    // The date is kept if there is one, so a still newer version does not start the days of grace
    // afresh.
    if (!Preferences::Has(kFirstSeenPref)) Utils::SetCurrentTimeToPref(kFirstSeenPref);
    Log::Warning("Version in market: '{}' need update.", loadedVersion);
  } else {
    ForgetUpdate();
    Log::Info("Version in market: '{}' no update required.", loadedVersion);
  }
  OnVersionChecked(loadedVersion);
}

// Compares the stored version with the running one each time, so once the app has been updated the
// old entry no longer asks for an update, even before the next check.
bool CheckVersionModule::IsAvailableUpdateApp() { return IsNewerThanRunning(Preferences::GetString(kNewVersionPref)); }

void CheckVersionModule::ShowCheckResult() {
  if (!IsAvailableUpdateApp()) return;
  WarningPanel& panel = WarningPanel::ShowUpdateApplication();
  if (Utils::HasTimePassed(kFirstSeenPref, kDaysOfGrace, false)) {
    panel.OnCancel(&Device::Quit, false);
  } else {
    panel.OnCancel(nullptr, true).OnFadeClick(nullptr, true);
  }
}

}  // namespace Zuv
