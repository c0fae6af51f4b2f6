// The ladders of Reward Mania and of milestone events.

#include <algorithm>
#include <limits>
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

// Pairs with the 0 that GetRewardCurrentProgress gives for a missing ladder, so the two together
// read as 0 of 10.
constexpr int kTargetWithoutEvent = 10;
constexpr int kUnreachableTarget = std::numeric_limits<int>::max();
// The targets of a ladder this short count from the start of the event, not from the last step.
constexpr int kLongestCumulativeLadder = 3;

int StepCount(const Tournament& event) { return static_cast<int>(event.rewards.size()); }

}  // namespace

// The loop runs to the end on purpose: with `kAny` the last Mania event in list order wins.
// SendTournamentUpdate sorts the list by id after an answer, which makes that the one with the
// highest id.
TournamentPtr TournamentManager::GetRoruziZerizTournament(int tournamentId) const {
  TournamentPtr last;
  for (const TournamentPtr& event : _currentTournaments) {
    const bool isAskedFor = tournamentId == kAny || event->tournament_id == tournamentId;
    if (event->IsMania() && isAskedFor) last = event;
  }
  return last;
}

std::optional<Reward> TournamentManager::GetCurrentManiaReward(int tournamentId) const {
  const TournamentPtr event = GetRoruziZerizTournament(tournamentId);
  if (!event) return std::nullopt;
  // A Mania event without ladder data falls back to the prize of the first place.
  return event->RewardForPlace(event->mania ? event->mania->maniaId : 1);
}

int TournamentManager::GetRewardCurrentProgress(int tournamentId) const {
  const TournamentPtr event = GetRoruziZerizTournament(tournamentId);
  return event && event->mania ? event->mania->currentProgress : 0;
}

int TournamentManager::GetRewardMaxProgress(int tournamentId, int milestoneId) const {
  const TournamentPtr event = GetRoruziZerizTournament(tournamentId);
  if (!event || !event->mania) return kTargetWithoutEvent;
  const int step = milestoneId == kAny ? event->mania->maniaId : milestoneId;
  return event->mania->TargetOf(step).value_or(kUnreachableTarget);
}

// Pays the current step, then moves the ladder on. The step is read once at the start because
// UpdateManiaProgress advances `maniaId`, and the prize and the test for the last step both belong
// to the step being claimed.
void TournamentManager::ClaimManiaReward(int tournamentId) {
  const TournamentPtr event = GetRoruziZerizTournament(tournamentId);
  if (!event || !event->mania || event->status == TOURNAMENT_STATUS::FINISHED) return;
  const int step = event->mania->maniaId;
  // Steps count from 1 and the rewards from 0: on a ladder of five, steps 1 to 5 pay rewards 0 to
  // 4, and any other step would index outside the list.
  if (step < 1 || step > StepCount(*event)) return;
  PayReward(event->rewards[step - 1], event->tournament_id);
  if (step == StepCount(*event)) CloseTournament(*event);
  UpdateManiaProgress(*event);
  Save();
  InvokeTournamentChange();
}

// Requires `mania` to be set, which ClaimManiaReward has checked. On the last step there is
// nowhere to go: the status turns FINISHED, which blocks another claim, and the progress is pinned
// to the target so that it reads as full.
void TournamentManager::UpdateManiaProgress(Tournament& tournament) {
  Mania& ladder = *tournament.mania;
  const int target = ladder.TargetOf(ladder.maniaId).value_or(0);
  if (ladder.maniaId == StepCount(tournament)) {
    tournament.status = TOURNAMENT_STATUS::FINISHED;
    ladder.currentProgress = target;
    return;
  }
  // On a ladder of five with a first target of 10, progress 13 leaves 3 towards step two. On a
  // ladder of three it stays 13, because the second target already includes the first 10.
  if (StepCount(tournament) > kLongestCumulativeLadder) ladder.currentProgress -= target;
  // The rank follows the step, and CloseTournament later records that rank.
  tournament.rank = ++ladder.maniaId;
}

int TournamentManager::GetRoruziZerizId() const {
  const TournamentPtr event = GetRoruziZerizTournament();
  return event && event->mania ? event->mania->maniaId : 0;
}

void TournamentManager::IncrementRoruziZerizId(int value) {
  const TournamentPtr event = GetRoruziZerizTournament();
  if (!event || !event->mania) return;
  // Sets the step to `value` rather than adding to it. On five steps, 9 becomes 5 and 0 becomes 1.
  // The maximum is applied last, so a ladder without steps still gives 1.
  event->mania->maniaId = std::max(1, std::min(value, StepCount(*event)));
  event->mania->currentProgress = 0;
  Save();
  InvokeTournamentChange();
}

void TournamentManager::SetRoruziZerizProgress() {
  const TournamentPtr event = GetRoruziZerizTournament();
  if (!event || !event->mania) return;
  // One short of the target, so a single disco ball completes the step. A step without a target
  // gets progress 0.
  event->mania->currentProgress = event->mania->TargetOf(event->mania->maniaId).value_or(1) - 1;
  Save();
}

}  // namespace mm
