#pragma once

#include "engine/core/object.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class TournamentStatus;

// The VIP league: the week that the player is in, the week before, and the move to the next.
class VipTournamentManager : public Object {
 public:
  TournamentPtr PreviousVip() const { return _previousVip; }
  // With its countdown and the player's row brought up to date; null when there is no week.
  TournamentPtr CurrentVip();

  void SaveVipTournament() const;
  void SetRewardsMultiplier(bool state);
  void UpdateTournamentsOnVipCards(int amount);
  // Chooses the current week from a fresh list of all events.
  void SetVipTournaments(const TournamentList& tournaments);
  // Moves on from a claimed week: up a board after a top finish, else to the same board.
  void SetNextVipTournament(const TournamentList& weeks);
  void StartNewVipAfterPartyComplete(TournamentList weeks);

 protected:
  void Build() override;

 private:
  // The board of the week to come.
  int GetNextVipIndex() const;

  TournamentPtr _currentVip;
  TournamentPtr _previousVip;
  Ref<TournamentStatus> _tournamentStatus;
};

}  // namespace mm
