/*
 * Tests tile numbers and turns them into face indexes, with the joker's face for any other number.
 */
#include "games/merge_shooter/rules/numbers.h"

#include <bit>

namespace mm::merge_shooter {

bool IsTileNumber(int number) {
  return number >= kLowestNumber && number <= kHighestNumber &&
         std::has_single_bit(static_cast<unsigned>(number));
}

int FaceOf(int number) {
  if (number == kJoker) return kJokerFace;
  if (number == kCameraNumber) return kCameraFace;
  if (!IsTileNumber(number)) return kJokerFace;
  // 8 is four bits wide, so its face is 2.
  return std::bit_width(static_cast<unsigned>(number)) - 2;
}

}  // namespace mm::merge_shooter
