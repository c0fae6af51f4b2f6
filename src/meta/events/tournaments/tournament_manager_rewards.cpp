// Paying an event's prize and selling its card pack.

#include "cards/tiers/card_manager.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/pack.h"
#include "hosting/flow/game_manager.h"
#include "meta/events/tournaments/closed_tournaments.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/time_units.h"

namespace mm {
namespace {

// Two packs of 6 cards make 12. An unknown pack gives 0, which AddRewardToUser treats as nothing
// to add.
int CardsInPacks(const DataManager& hub, const Reward& reward) {
  const std::optional<Pack> pack = hub.getPackById(reward.rewardSource);
  return pack ? pack->amount * reward.rewardAmount : 0;
}

}  // namespace

std::optional<Reward> TournamentManager::GetRewardData(int tournamentID) {
  const TournamentPtr event = GetTournamentById(tournamentID);
  return event ? GetRewardByTournamentType(*event) : std::nullopt;
}

// The place that picks the prize depends on the type: the player's own rank for regular and VIP
// events, the current step for Mania. Teams take two stages: the team must be first, and then the
// player's place inside it decides, so the third player of the winning team gets the prize for
// place 3 and the second team gets none.
std::optional<Reward> TournamentManager::GetRewardByTournamentType(
    const Tournament& tournament) const {
  switch (tournament.type) {
    case TOURNAMENT_TYPE::VIP:
    case TOURNAMENT_TYPE::REGULAR:
      return tournament.RewardForPlace(tournament.rank);
    case TOURNAMENT_TYPE::TEAMS:
      return tournament.rank == 1 ? GetTeamReward(tournament) : std::nullopt;
    case TOURNAMENT_TYPE::MANIA:
      return GetCurrentManiaReward(tournament.tournament_id);
  }
  return std::nullopt;
}

// Any missing link, be it the teams, the player's own team or their row in it, ends in no prize.
std::optional<Reward> TournamentManager::GetTeamReward(const Tournament& tournament) {
  const TeamObject* team = tournament.teams ? tournament.teams->OwnTeam() : nullptr;
  const PlayerRank* ownRow = team ? FindOwnRow(team->players) : nullptr;
  return ownRow ? tournament.RewardForPlace(ownRow->rank) : std::nullopt;
}

// Pays once: a claimed status or an entry among the closed events blocks a second payment. An
// event without a score is not paid either. Whatever the outcome, the event leaves the list and
// the state is saved, so a repeated claim merely tidies up.
void TournamentManager::ClaimTournamentReward(int tournamentID) {
  const TournamentPtr event = GetTournamentById(tournamentID);
  const bool wasPaid = event && (event->status == TOURNAMENT_STATUS::CLAIMED_GIFT ||
                                 _closedTournaments->FinalRank(tournamentID));
  if (event && event->score && !wasPaid) {
    const std::optional<Reward> reward = GetRewardByTournamentType(*event);
    // Set before CloseTournament, so the event handed to UpdateTournamentStatus already carries
    // the claimed status.
    event->status = TOURNAMENT_STATUS::CLAIMED_GIFT;
    if (reward) PayReward(*reward, tournamentID);
    CloseTournament(*event);
  }
  RemoveTournament(tournamentID);
  Save();
}

// Shared by ordinary claims and the last step of a Mania ladder. An event that was never ranked is
// recorded with rank 0.
void TournamentManager::CloseTournament(const Tournament& tournament) {
  _closedTournaments->Add(tournament.tournament_id, tournament.rank.value_or(0));
  UpdateTournamentStatus(tournament);
}

// Keeps the payment and its analytics record together; both claim methods pay through here.
void TournamentManager::PayReward(const Reward& reward, int tournament_id) {
  AddRewardToUser(reward);
  SendRewardTransactionEvent(reward, tournament_id);
}

// `rewardSource` tells which box, card, pack or booster is meant. For the timed prizes the amount
// is in minutes while the timers are given seconds, so 30 becomes 1800.
void TournamentManager::AddRewardToUser(const Reward& reward) {
  DataManager& hub = Get<DataManager>();
  switch (reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      return hub.addCash(reward.rewardAmount);
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      return hub.ClaimGiftBoxes(reward.rewardSource, reward.rewardAmount, false);
    case TOURNAMENT_REWARD_TYPE::CARD:
      return hub.addCard(reward.rewardSource, reward.rewardAmount);
    case TOURNAMENT_REWARD_TYPE::PACK:
      if (const int cards = CardsInPacks(hub, reward)) hub.addCard(reward.rewardSource, cards);
      return;
    case TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER:
      return hub.rewardTimersManager->AddRewardsMultiplier(reward.rewardAmount * kSecondsPerMinute);
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_BOOSTER:
      return hub.rewardTimersManager->AddUnlimitedBooster(reward.rewardSource,
                                                          reward.rewardAmount * kSecondsPerMinute);
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS:
      return hub.rewardTimersManager->AddUnlimitedCards(reward.rewardAmount * kSecondsPerMinute);
    case TOURNAMENT_REWARD_TYPE::DICE:
      return hub.AddDice(reward.rewardAmount);
  }
}

// Records prizes that are cash, cards or dice. A pack is recorded as the number of cards it gave,
// by the same count that AddRewardToUser used. Gift boxes and timed prizes match no case and leave
// no record.
void TournamentManager::SendRewardTransactionEvent(const Reward& reward, int tournament_id) {
  const auto record = [&](CURRENCY_TYPE currency, int amount) {
    Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::TOURNAMENT_REWARD, currency, amount,
                                              SOURCE_TYPE::TOURNAMENT_ID, tournament_id, false);
  };
  switch (reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      return record(CURRENCY_TYPE::CASH, reward.rewardAmount);
    case TOURNAMENT_REWARD_TYPE::CARD:
      return record(CURRENCY_TYPE::CARD, reward.rewardAmount);
    case TOURNAMENT_REWARD_TYPE::PACK:
      return record(CURRENCY_TYPE::CARD, CardsInPacks(Get<DataManager>(), reward));
    case TOURNAMENT_REWARD_TYPE::DICE:
      return record(CURRENCY_TYPE::DICE, reward.rewardAmount);
  }
}

// The event is returned whether or not a pack was sold, so a non-null result is no proof of a
// sale. Null means that the stored list lacks the id; the VIP week is not looked up here.
TournamentPtr TournamentManager::PurchasePack(int tournamentID) {
  const TournamentPtr event = FindTournament(_currentTournaments, tournamentID);
  if (event && event->OffersPack()) {
    // Asked for once and reused below, because the call uses up the free pack: a second call would
    // report the full price.
    const int cost = GetSpecialPackCost(*event);
    Get<CardManager>().AddTournamentPack(event->card_type, cost);
    Get<GameManager>().AddToGameStack(event->games, Get<DataManager>().GetDefaultPackSize());
    SendPackTransactionEvent(cost, tournamentID);
  }
  Save();
  return event;
}

int TournamentManager::GetSpecialPackCost(Tournament& tournament) {
  // Reads the free flag and clears it in one step. With a price of 500 and a free pack, the first
  // call gives 0 and the next 500. A pack that is not free must have a price, since value() throws
  // without one.
  return std::exchange(tournament.free_pack, false) ? 0 : tournament.pack_price.value();
}

void TournamentManager::SendPackTransactionEvent(int cost, int tournament_id) {
  const auto record = [&](CURRENCY_TYPE currency, int amount, bool toSend) {
    Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::TOURNAMENT_PACK, currency, amount,
                                              SOURCE_TYPE::TOURNAMENT_ID, tournament_id, toSend);
  };
  // Spending is recorded as a negative amount, and a free pack leaves no cash record at all.
  if (cost > 0) record(CURRENCY_TYPE::CASH, -cost, false);
  record(CURRENCY_TYPE::CARD, Get<DataManager>().GetCardsAmountReturn(), true);
}

}  // namespace mm
