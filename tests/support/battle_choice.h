#pragma once

#include <stdexcept>
#include <string>

#include "social/battles/controls/choose_game_for_battle.h"
#include "tools/drive/harness.h"

namespace mm {

// The name of a card on the choice of games for a round, which offers three of the player's games
// at random.
inline std::string OfferedBattleGame(Harness& game) {
  std::string name;
  game.WaitFor([&] {
    for (BattleGameCard* card : game.Stage().FindAll<BattleGameCard>()) {
      if (card->IsActiveInHierarchy()) name = card->Name();
    }
    return !name.empty();
  });
  if (name.empty()) throw std::runtime_error("no game is offered for the round");
  return name;
}

}  // namespace mm
