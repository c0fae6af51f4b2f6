/*
 * Declares the owner of the battle state, a BattleSystem held in memory and mirrored to storage
 * under one key. The game flow drives it through the overridden methods, a server response
 * replaces the listed battles, and private handlers react to a new day or a changed friendship.
 */
#pragma once

#include <optional>

#include "core/data/data_storage.h"
#include "social/battles/battle_system.h"
#include "social/battles/i_battle_manager.h"

namespace mm {

class IWexaAnalytics;

using BattleSystemStorage = IDataStorage<BattleSystemDto>;

class BattleManager : public IBattleManager {
 public:
  // The most games offered at once; GetAvailableGamesList may return fewer.
  static constexpr int BATTLE_GAMES_AMOUNT = 3;
  static constexpr const char* kStorageKey = "battle_system";

  explicit BattleManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  // Free challenges left today.
  int dailyAmount() const { return _battleSystem.dailyAmount; }
  int battleCost() const { return _battleSystem.battleCost; }
  const BattleList& battlesList() const { return _battleSystem.battlesList; }
  const BattleList& runningBattlesList() const { return _battleSystem.runningBattles; }

  std::shared_ptr<RunningBattle> StartGameBattle(int opponentId, int gameId) override;
  // A loss keeps the battle running until it is revived or quit. Null means that no battle against
  // this opponent was running.
  std::shared_ptr<RunningBattle> EndGameBattle(int opponentId, bool isSuccessful, int gldLevel,
                                               int movesLeft) override;
  void UsePlayOn(int opponentId, bool reviveOnSecondScreen) override;
  void UsePlayOnFromAd(int opponentId) override;
  void QuitGame(int opponentId) override;
  std::vector<Game> GetAvailableGamesList(int discoballs) const override;
  void CollectPrize(int battleId) override;
  void DeclineBattle(int opponentId) override;

  // Tells whether the new list differs from the one it replaces; the state is saved either way.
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
  BattleSystemStorage _storage{*this, kStorageKey};
  BattleSystem _battleSystem;
  // Empty until the first round of this run, as it is not part of the saved state.
  std::optional<DateTime> _roundStartTime;
};

}  // namespace mm
