#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/settings/game.h"
#include "hosting/flow/running_battle_dto.h"

namespace mm {

class DataManager;
struct RunningBattle;

// A battle is shared between the battle service and the level in which its round is played.
using BattleList = std::vector<std::shared_ptr<RunningBattle>>;

// One friend challenge.
struct RunningBattle {
  // 0 until the server has seen the battle.
  int battleId = 0;
  int opponentId = 0;
  int battleLevel = 0;
  // Disco balls for the winner.
  int rewardAmount = 0;
  int currentRound = 1;
  // Free challenges left, filled in when a round is reported.
  int tokenBalance = 0;
  bool isCompleted = false;
  bool isInitiator = false;
  BATTLE_RESULT userResult = BATTLE_RESULT::NOT_PLAYED;
  BATTLE_RESULT opponentResult = BATTLE_RESULT::NOT_PLAYED;
  Game game;

  void SetUserWon() { userResult = BATTLE_RESULT::WIN; }
  void SetUserLost() { userResult = BATTLE_RESULT::LOSE; }
  void SetUserPending() { userResult = BATTLE_RESULT::NOT_PLAYED; }

  // Nothing for a game that this build does not have or cannot load.
  static std::optional<Game> PlayableGame(int gameId, const DataManager& hub);
  // Empty for a battle in a game that is not playable; lists leave those out.
  static std::shared_ptr<RunningBattle> DtoToRunningBattle(const RunningBattleDto& dto,
                                                           const DataManager& hub);
  static RunningBattleDto RunningBattleToDto(const RunningBattle& battle);
  static BattleList DtoListToRunningBattleList(const std::vector<RunningBattleDto>& list,
                                               const DataManager& hub);
  static std::vector<RunningBattleDto> RunningBattleListToDtoList(const BattleList& list);
};

}  // namespace mm
