#pragma once

#include <vector>

#include "hosting/flow/running_battle.h"

namespace mm {

struct SocialSettings;

struct BattleSystemDto {
  int dailyAmount = 0;
  int battleCost = 0;
  DateTime startDate;
  std::vector<RunningBattleDto> battlesList;
  std::vector<RunningBattleDto> runningBattles;

  void Fields(JsonFields& f) {
    f("_dailyAmount", dailyAmount);
    f("_battleCost", battleCost);
    f("_startDate", startDate);
    f("_battlesList", battlesList);
    f("_runningBattle", runningBattles);
  }
};

struct BattleSystem {
  // The day that `dailyAmount` belongs to.
  DateTime startDate;
  // Free challenges left today.
  int dailyAmount = 0;
  int battleCost = 0;
  // As the server last reported them.
  BattleList battlesList;
  // Rounds started on this device and not reported yet.
  BattleList runningBattles;

  void SetData(const SocialSettings& settings);
  bool UseBattleTicket();
  void ResetDailyAmount(const SocialSettings& settings);
  void ResetTicketsAmount(const SocialSettings& settings, DateTime today);
  void UpdateTicketsAmounts(const SocialSettings& settings, DateTime today);
  bool UpdateCurrentBattleList(BattleList battles);
  void ClearRunningBattles() { runningBattles.clear(); }

  static BattleSystem DtoToBattleSystem(const BattleSystemDto& dto, const DataManager& hub);
  static BattleSystemDto BattleSystemToDto(const BattleSystem& system);
};

}  // namespace mm
