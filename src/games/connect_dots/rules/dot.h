#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/connect_dots/rules/link_shapes.h"
#include "games/connect_dots/rules/tile_type.h"
#include "hosting/features/cell.h"

namespace mm::connect_dots {

// The lines that a firecracker clears.
enum class RocketDirection { Horizontal, Vertical, Cross };

inline constexpr int kGiftClosedStep = 1;
inline constexpr int kGiftOpenStep = 5;

// One tile of the board: a coloured dot, a firecracker, a pinata, a camera or a gift box. A
// collected dot is not thrown away; it comes back as one of the dots that refill the board.
struct Dot {
  Cell location_on_map;
  // A multicolour dot borrows the index of the chain that it touches and stays `isMulticolor`.
  EnumTileType match_index = EnumTileType::Yellow;
  bool isMulticolor = false;

  // The dot is in the chain.
  bool currentState = false;
  bool isSelected = false;
  // The chain's links through it: each dot holds the link back to the dot before it, and the dot
  // that closes a loop holds the closing link as well.
  ConnectedDirectionEnum Connection = ConnectedDirectionEnum::Empty;
  ConnectedDirectionEnum PrevConnection = ConnectedDirectionEnum::Empty;
  // Links on two sides or more: the chain runs back into itself here, and did not start here.
  bool isMultiLink = false;

  std::optional<RocketDirection> rocketDirection;
  // Set while the firecracker waits for another blast to reach it, with the dots it will then hit.
  std::optional<RocketDirection> waitingIndex;
  std::vector<Dot*> listToDetect;

  // A charge's blast shows the dot's end, in place of the usual burst.
  bool isSkippingAnimation = false;

  int giftSteps = kGiftClosedStep;
  int giftStepsPrevious = kGiftClosedStep;

  bool Is(EnumTileType type) const { return match_index == type; }
  // What it is and looks like, whatever index it has borrowed.
  EnumTileType OwnType() const { return isMulticolor ? EnumTileType::Multicolor : match_index; }
  bool isRocket() const { return rocketDirection.has_value(); }

  void SetMatchIndex(EnumTileType type);
  void TurnTileIntoMultiColor() { SetMatchIndex(EnumTileType::Multicolor); }
  // Joins the chain with a link toward `previous`, or without one to take a link off; leaves it
  // when `setTo` is false. Returns the state that its view plays, if any.
  [[nodiscard]] std::optional<std::string_view> setConnected(bool setTo, const Dot* previous,
                                                             bool playAnim, bool isSquare);
  // Forgets everything about its last life on the board.
  void Reuse(EnumTileType type);
};

using Dots = std::vector<Dot*>;
using Cells = std::vector<Cell>;

Cells CellsOf(const Dots& dots);

}  // namespace mm::connect_dots
