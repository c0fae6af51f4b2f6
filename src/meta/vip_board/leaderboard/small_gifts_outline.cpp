/*
 * Draws a gift box over a tinted glow, and hides itself whole when the box id is out of range.
 */
#include "meta/vip_board/leaderboard/small_gifts_outline.h"

#include <array>

#include "kit/kit.h"

namespace mm {
namespace {

// Each box's own colour, from box 1.
constexpr std::array<Color, SmallGiftsOutline::kGiftCount> kOutlineColors{
    Color::Hex(0xFF86C8), Color::Hex(0x62D0FF), Color::Hex(0x9B6BFF), Color::Hex(0x8CEB4B),
    Color::Hex(0xFF8585), Color::Hex(0x8FF5E6), Color::Hex(0xFFE45C)};

}  // namespace

void SmallGiftsOutline::Build() {
  _outline = kit::Glow(*this, kWhite, {.width = 150});
  _giftImage = kit::Picture(*this, {}, {.width = 90, .height = 90});
}

void SmallGiftsOutline::SetData(int giftId, Color outlineColor) {
  const bool isKnown = giftId >= 1 && giftId <= kGiftCount;
  SetActive(isKnown);
  if (!isKnown) return;
  _giftImage->SetSprite("gifts/box_" + std::to_string(giftId));
  // White stands for no colour given: box 3 then takes entry 2, 0x9B6BFF. The range check above
  // keeps the index within 0 to 6.
  _outline->SetColor(outlineColor == kWhite ? kOutlineColors[giftId - 1] : outlineColor);
}

}  // namespace mm
