#pragma once

#include "engine/prelude.h"

namespace Assets::Scripts::All {

// The volleyball's own languages.
enum class Local { ENG, ISP, ITAL, GER, POL, PORT, RUS, FRA, GRES, CHI, CHE, DAU, none };

// The volleyball's language, kept under "PlayerLocalization" by the name of its value. Without one, the device's
// language chooses, and that choice is kept.
class Localization {
 public:
  static Local local();
  // `none` and the language already held are ignored.
  static void set_local(Local local);

  static inline StaticEvent<Local> OnLocalizationChange;

 private:
  static inline Slot<Local> local_{Local::none};
};

}  // namespace Assets::Scripts::All
