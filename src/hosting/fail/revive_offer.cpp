#include "hosting/fail/revive_offer.h"

#include <fmt/format.h>

#include "core/settings/game.h"
#include "hosting/records/game_id.h"

namespace mm {
namespace {

constexpr int kFirstMovesSprite = 2;
constexpr int kLastMovesSprite = 10;

std::string Wording(const char* verb, int amount, const char* things) {
  return fmt::format("{} <material=\"{}\">{}</material> {}", verb, kReviveNumberMaterial, amount,
                     things);
}

}  // namespace

Sprite MovesSprite(int moves) {
  if (moves < kFirstMovesSprite || moves > kLastMovesSprite) return {};
  return fmt::format("port/moves_{}", moves);
}

ReviveOffer ReviveOfferFor(FailMode failMode, const Game& game) {
  switch (failMode) {
    case FailMode::OutOfMoves: {
      const Sprite medal = MovesSprite(game.extraMoves);
      return {medal.empty() ? "port/revive_moves" : medal,
              Wording("Add", game.extraMoves, "Moves")};
    }
    case FailMode::OutOfSpace:
      // The tile match's revive clears the end of its bar rather than a number of rows.
      if (game.game_id == game_id::kTileMatch) return {"port/revive_tray", "Make Room in the Tray"};
      if (game.game_id == game_id::kMergeShooter || game.game_id == game_id::kBlockPlacement) {
        return {"port/revive_tiles", Wording("Clear", game.extraSpace, "Tiles")};
      }
      return {"port/revive_rows", Wording("Clear", game.extraSpace, "Rows")};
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
