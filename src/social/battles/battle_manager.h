#pragma once

#include <optional>

#include "engine/core/object.h"
#include "social/battles/battle_system.h"

namespace mm {

class IWexaAnalytics;

// Runs friend challenges: each round is one level, whose result goes to the server. An operation
// on a battle that is not there does nothing, and gives null where it gives a battle.
class BattleManager : public Object {
 public:
  static constexpr int BATTLE_GAMES_AMOUNT = 3;
  static constexpr const char* kStorageKey = "battle_system";

  explicit BattleManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  // Free challenges left today.
  int dailyAmount() const { return _battleSystem.dailyAmount; }
  int battleCost() const { return _battleSystem.battleCost; }
  const BattleList& battlesList() const { return _battleSystem.battlesList; }
  const BattleList& runningBattlesList() const { return _battleSystem.runningBattles; }

  // Plays the player's turn against that friend, or pays for a new battle in that game.
  std::shared_ptr<RunningBattle> StartGameBattle(int opponentId, int gameId);
  // A lost round stays running, for a play-on or a quit.
  std::shared_ptr<RunningBattle> EndGameBattle(int opponentId, bool isSuccessful, int gldLevel,
                                               int movesLeft);
  void UsePlayOn(int opponentId, bool reviveOnSecondScreen);
  void UsePlayOnFromAd(int opponentId);
  void QuitGame(int opponentId);
  // The games offered for a new challenge against a friend with that many disco balls.
  std::vector<Game> GetAvailableGamesList(int discoballs) const;
  void CollectPrize(int battleId);
  void DeclineBattle(int opponentId);

  bool UpdateBattleListOnResponse(const std::vector<RunningBattleDto>& battles);
  // Forgets the battles of an account that is being left.
  void Clear();

 private:
  void OnCreate() override;
  void LoadState();
  std::shared_ptr<RunningBattle> CreateBattle(int opponentId, const Game& game);
  void ChargeBattleEntry(int opponentId);
  void HandleRoundComplete(RunningBattle& battle);
  void ResolveFalseChallengeResult(BattleList& battles, int opponentId);
  void ResolveRunningBattles();
  void SendLevelStartEvent(const RunningBattle& battle);
  void SendLevelEndEvent(const RunningBattle& battle, bool isSuccessful, int gldLevel,
                         int movesLeft);
  void OnNextDayEnded();
  void HandleFriendStateChanged(int userId, FRIEND_STATUS newStatus);
  void Save() const;

  IWexaAnalytics& _analytics;
  BattleSystem _battleSystem;
  std::optional<DateTime> _roundStartTime;
};

}  // namespace mm
