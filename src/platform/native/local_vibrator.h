#pragma once

#include <deque>

#include "platform/native/native_bridge.h"

// Stands in for the vibration plug-in: lists this run's latest vibrations in "vibrations.txt" in the data folder.
class LocalVibrator final : public NativeClass {
 public:
  static constexpr const char* kClassName = "ziv.idizuvavez.ozorireviziruvo.Vuvivavev";

  NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) override;

 private:
  std::deque<std::string> lines_;
};
