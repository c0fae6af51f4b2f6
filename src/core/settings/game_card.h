#pragma once

#include "core/settings/card.h"
#include "core/settings/consts.h"
#include "core/settings/game.h"

namespace mm {

// The dealt card: the game and level that the next spent play card launches.
struct GameCard {
  int playID = 0;
  CardDto cardDto;  // Set, like the mode, only when the card is played.
  Game game;
  GAME_MODE gameMode = GAME_MODE::REGULAR;

  void Fields(JsonFields& f) {
    f("playID", playID);
    f("cardDto", cardDto);
    f("game", game);
    f("game_mode", gameMode);
  }
};

}  // namespace mm
