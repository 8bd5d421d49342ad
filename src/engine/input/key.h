#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys that the engine reports. Letters and digits have their small ASCII codes.
// clang-format off
enum class Key {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up = 273, Down, Right, Left,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// The key called "Escape", "q", "7", "F12" and so on, in any capitals.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
