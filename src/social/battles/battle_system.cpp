/*
 * Keeps the count of free battles and converts the battle state to and from its stored form.
 * Nothing here reads the clock or saves: the caller passes in the day and stores the result.
 */
#include "social/battles/battle_system.h"

#include "core/settings/social_settings.h"
#include "social/list_changes.h"

namespace mm {

void BattleSystem::SetData(const SocialSettings& settings) {
  ResetDailyAmount(settings);
  battleCost = settings.battleCost;
  battlesList.clear();
  runningBattles.clear();
}

bool BattleSystem::UseBattleTicket() {
  // False leaves the count alone and tells the caller to charge the battle's cost instead.
  if (dailyAmount <= 0) return false;
  --dailyAmount;
  return true;
}

void BattleSystem::ResetDailyAmount(const SocialSettings& settings) {
  dailyAmount = settings.freeBattlesAmount;
}

void BattleSystem::ResetTicketsAmount(const SocialSettings& settings, DateTime today) {
  startDate = today;
  ResetDailyAmount(settings);
}

void BattleSystem::UpdateTicketsAmounts(const SocialSettings& settings, DateTime today) {
  // On the same day the remaining count is kept, so a restart does not refill it.
  if (startDate.Date() != today) ResetTicketsAmount(settings, today);
}

bool BattleSystem::UpdateCurrentBattleList(BattleList battles) {
  // Compared before the move below, which overwrites the old list.
  const bool changed = ListHasUpdatedData(battles, battlesList, &RunningBattle::battleId);
  battlesList = std::move(battles);
  return changed;
}

BattleSystem BattleSystem::DtoToBattleSystem(const BattleSystemDto& dto, const DataManager& hub) {
  return {.startDate = dto.startDate,
          .dailyAmount = dto.dailyAmount,
          .battleCost = dto.battleCost,
          .battlesList = RunningBattle::DtoListToRunningBattleList(dto.battlesList, hub),
          .runningBattles = RunningBattle::DtoListToRunningBattleList(dto.runningBattles, hub)};
}

BattleSystemDto BattleSystem::BattleSystemToDto(const BattleSystem& system) {
  // Designated initializers must follow the declaration order, and here that is BattleSystemDto's,
  // where startDate comes third rather than first.
  return {.dailyAmount = system.dailyAmount,
          .battleCost = system.battleCost,
          .startDate = system.startDate,
          .battlesList = RunningBattle::RunningBattleListToDtoList(system.battlesList),
          .runningBattles = RunningBattle::RunningBattleListToDtoList(system.runningBattles)};
}

}  // namespace mm
