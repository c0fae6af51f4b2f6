/*
 * Turns the backend's event replies into the records that the device plays with and stores.
 * DtoToTournament copies the common fields first, then fills the one part that the event's type
 * needs: players, teams or a Mania ladder. The remaining functions answer questions about a
 * finished record, and most of them return null or nothing when there is no match.
 */
#include "meta/events/tournaments/tournament.h"

#include <algorithm>

#include "platform/lists.h"
#include "platform/saturation.h"

namespace mm {
namespace {

// Without a monetization list the result is false, whatever rewards_multiplier says. The test also
// guards the dereference of the optional.
bool HasRewardsMultiplier(const TournamentDto& dto) {
  const auto doubles = [](const std::string& item) {
    return item.starts_with(kDoubleRewardsItemPrefix);
  };
  return dto.monetization &&
         (dto.rewards_multiplier || std::ranges::any_of(*dto.monetization, doubles));
}

// Fields that the reply lacks, such as score, isNew and current_streak, keep the defaults of a new
// record here. The manager fills them from the old record afterwards.
void CopyServerFields(const TournamentDto& dto, Tournament& tournament) {
  tournament.tournament_id = dto.tournament_id;
  tournament.duration_left = dto.duration_left;
  tournament.status = dto.status;
  tournament.type = dto.type;
  tournament.name = dto.name;
  tournament.goal = dto.goal;
  tournament.icon = dto.icon;
  tournament.card_type = dto.card_type;
  tournament.card_pack = dto.card_pack;
  tournament.pack_price = dto.pack_price;
  tournament.free_pack = dto.free_pack;
  tournament.games = dto.games;
  tournament.rank = dto.rank;
  tournament.assets = dto.assets;
  tournament.rewards = dto.rewards;
  tournament.participants = dto.participants;
  tournament.description = dto.description;
  tournament.collectable = dto.collectable;
  tournament.showIntro = dto.show_intro;
  tournament.showOnboarding = dto.show_onboarding;
  tournament.boardId = dto.board_id;
  tournament.rewardsMultiplier = HasRewardsMultiplier(dto);
}

}  // namespace

TeamObject TeamObject::DtoToTeamObject(const TeamObjectDto& dto) {
  return {dto.team_id, dto.team_score, dto.rank, PlayerRank::DtoListToPlayerRankList(dto.players)};
}

std::vector<TeamObject> TeamObject::DtoListToTeamObjectList(
    const std::vector<TeamObjectDto>& list) {
  std::vector<TeamObject> teams;
  std::ranges::transform(list, std::back_inserter(teams), DtoToTeamObject);
  return teams;
}

Teams Teams::DtoToTeams(const TeamsDto& dto) {
  return {dto.selected_team, TeamObject::DtoListToTeamObjectList(dto.all_teams)};
}

const TeamObject* Teams::OwnTeam() const {
  // An unset choice is answered first, since an empty optional equals another empty one and could
  // match a team without an id.
  return selectedTeam ? FindBy(allTeams, selectedTeam, &TeamObject::teamId) : nullptr;
}

// A step whose target is nothing would be reached without play, and claiming it would reach the
// next at once: a reply without factors, or a prize of nothing, must not make such a ladder.
constexpr int kLeastTarget = 1;

// Rebuilds only the targets; maniaId and currentProgress stay. Factors 2 and 5 with a prize of 300
// give 600 and 1500, and a factor of 0 gives 1.
void Mania::SetTargets(const std::vector<Reward>& rewards, int discoPrize) {
  maxProgressList.clear();
  for (const Reward& reward : rewards) {
    // Both come from the server, and may be as large as it likes.
    maxProgressList.push_back(std::max(kLeastTarget, SaturatedProduct(reward.factor, discoPrize)));
  }
}

std::optional<int> Mania::TargetOf(int step) const {
  // Steps count from 1 and the list from 0: with three targets, step 3 reads index 2, while steps
  // 0 and 4 give nothing.
  if (step < 1 || step > std::ssize(maxProgressList)) return std::nullopt;
  // A stored ladder is read as it was written, and may have been damaged.
  return std::max(kLeastTarget, maxProgressList[step - 1]);
}

TournamentPtr Tournament::DtoToTournament(const TournamentDto& dto, int discoPrize) {
  auto tournament = std::make_shared<Tournament>();
  CopyServerFields(dto, *tournament);
  switch (dto.type) {
    case TOURNAMENT_TYPE::VIP:
    case TOURNAMENT_TYPE::REGULAR:
      tournament->players = PlayerRank::DtoListToPlayerRankList(dto.players);
      break;
    case TOURNAMENT_TYPE::TEAMS:
      if (dto.teams) tournament->teams = Teams::DtoToTeams(*dto.teams);
      break;
    case TOURNAMENT_TYPE::MANIA:
      // The empty ladder starts at step 1 without progress. It must be set before the next line,
      // which dereferences the optional.
      tournament->SetMania({});
      tournament->mania->SetTargets(dto.rewards, discoPrize);
      break;
  }
  return tournament;
}

TournamentPtr Tournament::CopyOf(const Tournament& source) {
  // The copy is memberwise, so later changes to its players, rewards or ladder do not reach the
  // source.
  auto copy = std::make_shared<Tournament>(source);
  copy->description.clear();
  copy->rewardsMultiplier = false;
  return copy;
}

bool Tournament::CountsGame(int gameId) const { return games.empty() || Has(games, gameId); }

std::optional<Reward> Tournament::RewardForPlace(std::optional<int> place) const {
  if (!place) return std::nullopt;
  // If two rewards name the same place, the first one in the list wins.
  const auto reward = std::ranges::find(rewards, *place, &Reward::place);
  return reward == rewards.end() ? std::nullopt : std::optional(*reward);
}

TournamentPtr FindTournament(const TournamentList& list, int id) {
  // The search reads the id through each pointer, so the list must hold no null entries; the
  // manager's Load removes them.
  const auto found = std::ranges::find(list, id, &Tournament::tournament_id);
  return found == list.end() ? nullptr : *found;
}

}  // namespace mm
