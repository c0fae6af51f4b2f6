/*
 * Finds a game's record by id and makes its bot from the factories in that record, while a
 * compile-time check keeps ids running 1, 2, 3 in list order.
 */
#include "games/game_registry.h"

#include <algorithm>

#include "games/common/bot.h"

namespace mm {
namespace {

constexpr bool AreInIdOrder(GameRecords games) {
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i].id != static_cast<int>(i) + 1) return false;
  }
  return true;
}

static_assert(AreInIdOrder(kGames), "a game's place in the registry is its id");

}  // namespace

const GameRecord* FindGame(GameRecords games, int gameId) {
  const auto game = std::ranges::find(games, gameId, &GameRecord::id);
  return game == games.end() ? nullptr : &*game;
}

std::unique_ptr<Bot> MakeBot(GameRecords games, int gameId, BotSkill skill) {
  const GameRecord* game = FindGame(games, gameId);
  if (!game) return nullptr;
  // A record without the chosen factory gives null, not the other skill's bot.
  const auto make = skill == BotSkill::Novice ? game->makeNoviceBot : game->makeBot;
  return make ? make() : nullptr;
}

}  // namespace mm
