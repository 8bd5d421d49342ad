#include "framework/audio/vibration.h"

#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"
#include "platform/native/native_bridge.h"

namespace Zuv::Audio {
namespace {

constexpr std::string_view kEnabledPref = "vibroEnabled";
constexpr std::string_view kPlugIn = "ziv.idizuvavez.ozorireviziruvo.Vuvivavev";

struct State {
  bool enabled = Preferences::GetInt(kEnabledPref, 1) != 0;
  bool broken = false;
  std::shared_ptr<NativeClass> native_android_class;
};

Slot<State> state;

}  // namespace

bool Vibration::IsEnabled() { return state->enabled && !state->broken; }

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    Preferences::SetInt(kEnabledPref, enabled);
    NextFrameCall::SavePrefs();
  }
  state->enabled = enabled;
  Utils::Try("Vibration", [&] { OnVibroEnabled(enabled); });
}

void Vibration::Vibrate(int64_t milliseconds) {
  if (!IsEnabled() || !IsAllowPlatform(Device::platform())) return;
  try {
    std::shared_ptr<NativeClass>& plug_in = state->native_android_class;
    if (!plug_in) plug_in = NativeBridge::FindClass(kPlugIn);
    if (plug_in) plug_in->CallStatic("Vibrate", {milliseconds});
    state->broken = !plug_in;
  } catch (const std::exception& error) {
    Utils::LogException(error, fmt::format("Vibration: {} class not found!\n", kPlugIn));
    state->broken = true;
  }
}

}  // namespace Zuv::Audio
