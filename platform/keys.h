#pragma once
// Key codes as key-down handlers receive them: 16-bit virtual-key codes.
#include <QKeyEvent>
#include <cstdint>

namespace quorvella::platform {

inline constexpr std::uint16_t kVkReturn = 13;

// Enter and keypad Enter give kVkReturn; letters and digits their capital
// ASCII code; a few editing keys their codes; anything else 0.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace quorvella::platform
