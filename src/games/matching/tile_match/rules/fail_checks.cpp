#include "games/matching/tile_match/rules/fail_checks.h"

namespace mm::tile_match {
namespace {

// Of the ten draws for a board blocked by both, those from here on name the glass.
constexpr int kGlassFrom = 6;
constexpr int kDraws = 10;

}  // namespace

std::optional<FailMode> BlockedFailMode(const TileBoard& board, Random& rng) {
  if (board.BoardEmpty()) return std::nullopt;
  switch (board.Blocked()) {
    case BlockedBy::Nothing:
      return std::nullopt;
    case BlockedBy::Glass:
      return FailMode::Glass;
    case BlockedBy::Curtain:
      return FailMode::Curtain;
    case BlockedBy::GlassOrCurtain:
      return rng.Range(0, kDraws) >= kGlassFrom ? FailMode::Glass : FailMode::Curtain;
  }
  return std::nullopt;
}

bool FailStands(const TileBoard& board, FailMode pending) {
  switch (pending) {
    case FailMode::OutOfSpace:
      return !board.Bar().IsSlotAvailable();
    case FailMode::Glass:
    case FailMode::Curtain:
      return !board.BoardEmpty() && board.Blocked() != BlockedBy::Nothing;
    default:
      return false;
  }
}

}  // namespace mm::tile_match
