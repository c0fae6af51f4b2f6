/*
 * Converts battles between the DTO form, which names its game by id, and RunningBattle, which
 * holds the whole Game record. Reading can come back empty, because the id must resolve to a game
 * that loads; writing needs no lookup, since the record carries its id. The list versions call the
 * single ones for each element and keep the order.
 */
#include "hosting/flow/running_battle.h"

#include "core/boot/game_scenes.h"
#include "core/data/data_manager.h"

namespace mm {

std::optional<Game> RunningBattle::PlayableGame(int gameId, const DataManager& hub) {
  // Empty in two cases: CanLoadGame refuses the id, or getGameById itself comes back empty.
  return CanLoadGame(hub, gameId) ? hub.getGameById(gameId) : std::nullopt;
}

std::shared_ptr<RunningBattle> RunningBattle::DtoToRunningBattle(const RunningBattleDto& dto,
                                                                 const DataManager& hub) {
  const std::optional<Game> game = PlayableGame(dto.gameId, hub);
  if (!game) return nullptr;
  return std::make_shared<RunningBattle>(RunningBattle{.battleId = dto.battleId,
                                                       .opponentId = dto.opponentId,
                                                       .battleLevel = dto.battleLevel,
                                                       .rewardAmount = dto.rewardAmount,
                                                       .currentRound = dto.currentRound,
                                                       .tokenBalance = dto.tokenBalance,
                                                       .isCompleted = dto.isCompleted,
                                                       .isInitiator = dto.isInitiator,
                                                       .userResult = dto.userResult,
                                                       .opponentResult = dto.opponentResult,
                                                       .game = *game});
}

// Only `game_id` survives from the record, so a later read takes whatever the hub then holds for
// that id.
RunningBattleDto RunningBattle::RunningBattleToDto(const RunningBattle& battle) {
  return {.battleId = battle.battleId,
          .opponentId = battle.opponentId,
          .opponentResult = battle.opponentResult,
          .userResult = battle.userResult,
          .gameId = battle.game.game_id,
          .battleLevel = battle.battleLevel,
          .currentRound = battle.currentRound,
          .rewardAmount = battle.rewardAmount,
          .isCompleted = battle.isCompleted,
          .isInitiator = battle.isInitiator,
          .tokenBalance = battle.tokenBalance};
}

BattleList RunningBattle::DtoListToRunningBattleList(const std::vector<RunningBattleDto>& list,
                                                     const DataManager& hub) {
  BattleList battles;
  for (const RunningBattleDto& dto : list) {
    // The result can be shorter than the input: three DTOs with an unplayable second one give two
    // battles, so indexes in the two lists need not match.
    if (auto battle = DtoToRunningBattle(dto, hub)) battles.push_back(std::move(battle));
  }
  return battles;
}

std::vector<RunningBattleDto> RunningBattle::RunningBattleListToDtoList(const BattleList& list) {
  std::vector<RunningBattleDto> dtos;
  for (const auto& battle : list) {
    // Entries must not be null; DtoListToRunningBattleList adds none.
    dtos.push_back(RunningBattleToDto(*battle));
  }
  return dtos;
}

}  // namespace mm
