#pragma once

namespace Assets::Scripts::All::CrossSetings {

// The game-wide switches: one child plays against the computer, and the rules are those for the youngest.
struct MenuSetings {
  static constexpr bool IsSingle = true;
  static constexpr bool UnderFour = true;
};

}  // namespace Assets::Scripts::All::CrossSetings
