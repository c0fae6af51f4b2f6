#pragma once

#include <string_view>

#include "engine/text/text_style.h"

namespace mm::kit {

// One of the look's colours: the ends of its gradient and the darker lip below.
struct Hue {
  std::string_view name;
  Color top, bottom, lip;
};

// The main action.
inline constexpr Hue Green{"green", Color::Hex(0x8CEB4B), Color::Hex(0x35B42B),
                           Color::Hex(0x1C7A1E)};
// Rewards.
inline constexpr Hue Gold{"gold", Color::Hex(0xFFE45C), Color::Hex(0xFFAA1F), Color::Hex(0xB96A00)};
// Titles.
inline constexpr Hue Pink{"pink", Color::Hex(0xFF86C8), Color::Hex(0xEE3A93), Color::Hex(0xA11660)};
// Secondary actions.
inline constexpr Hue Blue{"blue", Color::Hex(0x62D0FF), Color::Hex(0x2A86F0), Color::Hex(0x1650A8)};
// Frames.
inline constexpr Hue Violet{"violet", Color::Hex(0x9B6BFF), Color::Hex(0x6332D6),
                            Color::Hex(0x3C1A8F)};
// Closing and alerts.
inline constexpr Hue Red{"red", Color::Hex(0xFF8585), Color::Hex(0xEE3B4E), Color::Hex(0xA11A2C)};
// What cannot be used now.
inline constexpr Hue Grey{"grey", Color::Hex(0xCFCBDD), Color::Hex(0x9892B0), Color::Hex(0x625C7C)};
// With gold, the VIP look.
inline constexpr Hue Black{"black", Color::Hex(0x4A4458), Color::Hex(0x1E1A28),
                           Color::Hex(0x0B0910)};

inline constexpr Color kInk = Color::Hex(0x2A0F55);
inline constexpr Color kRim = Color::Hex(0xA883FF);
inline constexpr Color kCream = Color::Hex(0xFFFAF0);
inline constexpr Color kNightTop = Color::Hex(0x4A22A8);
inline constexpr Color kNightBottom = Color::Hex(0x231056);
inline constexpr Color kDimmer = Color::Hex(0x14052E, 0.78f);

// Titles, numbers and buttons: white with an ink outline.
TextStyle TitleText(float size = 56);
// The same in gold, for rewards and headlines.
TextStyle GoldText(float size = 72);
// Heavy ink without an outline, for numbers and headings on cream.
TextStyle InkText(float size = 56);
// Sentences in ink on cream; wraps.
TextStyle BodyText(float size = 44);
// Sentences in white on a dark ground; wraps.
TextStyle LightText(float size = 44);

}  // namespace mm::kit
