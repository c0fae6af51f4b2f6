/*
 * Turns the way a level was lost, with the game's own amounts, into the picture and rich text of a
 * revive offer. Lost space is worded by the kind of SpaceRevive; the other modes need no further
 * choice.
 */
#include "hosting/fail/revive_offer.h"

#include <fmt/format.h>

#include "core/settings/game.h"

namespace mm {
namespace {

constexpr int kFirstMovesSprite = 2;
constexpr int kLastMovesSprite = 10;

std::string Wording(const char* verb, int amount, const char* things) {
  return fmt::format("{} <material=\"{}\">{}</material> {}", verb, kReviveNumberMaterial, amount,
                     things);
}

ReviveOffer SpaceOffer(SpaceRevive spaceRevive, int extraSpace) {
  switch (spaceRevive) {
    case SpaceRevive::Tray:
      return {"port/revive_tray", "Make Room in the Tray"};
    case SpaceRevive::Tiles:
      return {"port/revive_tiles", Wording("Clear", extraSpace, "Tiles")};
    case SpaceRevive::Rows:
      return {"port/revive_rows", Wording("Clear", extraSpace, "Rows")};
  }
  // Reached for a value that matches no case; the offer then has neither picture nor text.
  return {};
}

}  // namespace

// Numbers from 2 to 10 have a medal: 5 gives "port/moves_5", while 1 and 11 give an empty sprite
// that callers have to check for.
Sprite MovesSprite(int moves) {
  if (moves < kFirstMovesSprite || moves > kLastMovesSprite) return {};
  return fmt::format("port/moves_{}", moves);
}

ReviveOffer ReviveOfferFor(FailMode failMode, const Game& game, SpaceRevive spaceRevive) {
  switch (failMode) {
    case FailMode::OutOfMoves: {
      const Sprite medal = MovesSprite(game.extraMoves);
      // With 5 extra moves this is the "+5" medal; with 15 the general picture stands in, and the
      // text still says 15.
      return {medal.empty() ? "port/revive_moves" : medal,
              Wording("Add", game.extraMoves, "Moves")};
    }
    case FailMode::OutOfSpace:
      return SpaceOffer(spaceRevive, game.extraSpace);
    case FailMode::Glass:
      return {"port/revive_glass", "Break the Glass"};
    case FailMode::Bomb:
      return {"port/revive_bomb", "Reset the Bombs"};
    case FailMode::Curtain:
      return {"port/revive_curtain", "Open the Curtains"};
  }
  return {};
}

}  // namespace mm
