/*
 * Decides which events a player sees, describes them with their rankings, and records what the
 * player does in them. RunsFor is the gate for all of it: ListFor describes its runs, and the
 * calls that change something find their run in the same list through FindRun, so an event that is
 * not listed cannot be changed. Describe joins simulated rivals with the stored entries at each
 * request, so ranks are computed and not read back. Runs point at plans held by this object and
 * must not outlive it.
 */
#include "server/events/live_events.h"

#include <limits>
#include "platform/lists.h"
#include "server/backend.h"
#include "server/events/rivals.h"

namespace mm::server {
namespace {

// Below every id of the calendar, so that the app shows it first.
constexpr int kWelcomeId = 1;

// Sums in 64 bits and caps the result: two scores of 1,500,000,000 give 2,147,483,647 where an int
// would overflow.
int TeamScore(const std::vector<Standing>& members) {
  int64_t sum = 0;
  for (const Standing& member : members) {
    sum += member.score;
  }
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

// Of two teams with equal scores, the one with the lower id is ahead.
void RankTeams(std::vector<TeamObjectDto>& teams) {
  // A rank is one more than the number of teams ahead, so no two teams share one: scores of 50, 80
  // and 50 for teams 0, 1 and 2 give ranks 2, 1 and 3. The list itself is not reordered, which
  // Describe relies on.
  for (TeamObjectDto& team : teams) {
    team.rank = 1 + std::ranges::count_if(teams, [&team](const TeamObjectDto& other) {
                  return other.team_score > team.team_score ||
                         (other.team_score == team.team_score && other.team_id < team.team_id);
                });
  }
}

}  // namespace

LiveEvents::LiveEvents(Backend& backend)
    : LiveEvents(backend, backend.ReadData("data/server/tournaments.json")) {}

// Without a usable "welcome" entry there is no welcome event. The length is at least one day, so
// that the run's end lies after its start and Progress never divides by zero.
LiveEvents::LiveEvents(Backend& backend, const Json& data)
    : _clock(backend.clock),
      _schedule(data["tracks"]),
      _welcome(data["welcome"].As<EventPlan>()),
      _welcomeDays(std::max(1, data["welcome_days"].AsInt())),
      _entries(backend.db),
      _network(backend) {}

int64_t LiveEvents::Now() const { return _clock.UtcNow().UnixSeconds(); }

// Callers must check `_welcome` first, as it is dereferenced here. The first call for a player
// also fixes their debut, and with it the start of the event.
EventRun LiveEvents::WelcomeRun(int player) {
  const int64_t debut = _entries.DebutOf(player, Now());
  return {kWelcomeId, debut, debut + _welcomeDays * kSecondsPerDay, &*_welcome};
}

std::vector<EventRun> LiveEvents::RunsFor(int player) {
  const int64_t now = Now();
  std::vector<EventRun> runs = _schedule.ListedAt(now);
  if (_welcome && !WelcomeRun(player).IsOver(now)) runs.push_back(WelcomeRun(player));
  // Only runs that are over are added here, since those still running come from the steps above
  // and would be listed twice. An id that fits no track of the schedule is skipped.
  for (const int event : _entries.OpenEventsOf(player)) {
    const std::optional<EventRun> run =
        event == kWelcomeId && _welcome ? WelcomeRun(player) : _schedule.Find(event);
    if (run && run->IsOver(now)) runs.push_back(*run);
  }
  // This comes after both sources are joined, so an event closed while it is still running
  // disappears too.
  std::erase_if(runs, [&](const EventRun& run) { return _entries.IsClosed(run.id, player); });
  std::ranges::sort(runs, {}, &EventRun::id);
  return runs;
}

std::optional<EventRun> LiveEvents::FindRun(int player, int event) {
  const std::vector<EventRun> runs = RunsFor(player);
  const auto run = std::ranges::find(runs, event, &EventRun::id);
  return run == runs.end() ? std::nullopt : std::optional(*run);
}

std::vector<TournamentDto> LiveEvents::ListFor(int player) {
  std::vector<TournamentDto> events;
  for (const EventRun& run : RunsFor(player)) {
    events.push_back(Describe(run, player));
  }
  return events;
}

TournamentDto LiveEvents::Describe(const EventRun& run, int player) {
  const EventPlan& plan = *run.entry;
  const int64_t now = Now();
  // The copy keeps only the TournamentDto part of the plan, so the picture prefix, the number of
  // rivals and the top score stay out of the answer.
  TournamentDto event = plan;
  event.tournament_id = run.id;
  // Below zero for an event that ended but is still listed.
  event.duration_left = static_cast<float>(run.end - now);
  event.status = run.IsOver(now) ? TOURNAMENT_STATUS::FINISHED : TOURNAMENT_STATUS::ACTIVE;
  event.assets = plan.Pictures();
  event.monetization = _entries.PurchasesOf(run.id, player);
  event.rewards_multiplier = !event.monetization->empty();

  // Rivals go before real players, so in a tie the rival is ranked higher.
  std::vector<Standing> standings = SimulateRivals(run, now);
  std::ranges::copy(_entries.StandingsIn(run.id), std::back_inserter(standings));
  const auto own = std::ranges::find(standings, player, &Standing::player);
  const bool hasEntered = own != standings.end();
  // The intro goes away with the first points; in a VIP event an entry with a score of 0 is
  // enough.
  if (hasEntered && (own->score > 0 || plan.type == TOURNAMENT_TYPE::VIP)) event.show_intro = false;

  if (plan.type == TOURNAMENT_TYPE::TEAMS) {
    event.teams = DescribeTeams(plan, standings, player);
    // A team's id is also its index here, because DescribeTeams adds the teams in order from 0 and
    // RankTeams leaves them in place.
    if (const std::optional<int> team = event.teams->selected_team)
      event.rank = event.teams->all_teams[*team].rank;
  } else if (hasEntered && plan.type != TOURNAMENT_TYPE::MANIA) {
    event.players = RankingRows(standings, player, _network);
    event.rank = std::ranges::find(event.players, true, &PlayerRankDto::highlight)->rank;
  }
  return event;
}

TeamsDto LiveEvents::DescribeTeams(const EventPlan& plan, const std::vector<Standing>& standings,
                                   int player) {
  TeamsDto teams;
  for (int team = 0; team < plan.teamCount; ++team) {
    // A standing without a team equals no team number, so players who have not chosen yet are
    // counted in no team.
    std::vector<Standing> members = standings;
    std::erase_if(members, [team](const Standing& each) { return each.team != team; });
    if (Has(members, player, &Standing::player)) teams.selected_team = team;
    teams.all_teams.push_back({.team_id = team,
                               .team_score = TeamScore(members),
                               .players = RankingRows(members, player, _network)});
  }
  RankTeams(teams.all_teams);
  return teams;
}

void LiveEvents::SetScore(int player, TournamentScore total) {
  const std::optional<EventRun> run = FindRun(player, total.tournament_id);
  // A negative total is stored as 0.
  if (run && !run->IsOver(Now())) _entries.SetScore(run->id, player, std::max(0, total.score));
}

std::optional<TournamentDto> LiveEvents::SelectTeam(int player, TournamentScore total, int team) {
  const std::optional<EventRun> run = FindRun(player, total.tournament_id);
  // An event without teams has a teamCount of 0, so this turns down every choice there.
  if (!run || run->IsOver(Now()) || team < 0 || team >= run->entry->teamCount) return std::nullopt;
  // The score and the team are stored before Describe reads the standings, so that the answer
  // takes them into account.
  SetScore(player, total);
  _entries.JoinTeam(run->id, player, team);
  return Describe(*run, player);
}

// Once closed, the event drops out of RunsFor, so a second call finds no run and changes nothing.
void LiveEvents::Close(int player, int event, int finalRank) {
  if (FindRun(player, event)) _entries.Close(event, player, finalRank);
}

bool LiveEvents::Purchase(int player, int event, const std::string& item) {
  const std::optional<EventRun> run = FindRun(player, event);
  if (!run || run->entry->type != TOURNAMENT_TYPE::VIP || item.empty()) return false;
  // The doubling is the only thing sold for an event, whatever the store calls it.
  _entries.AddPurchase(
      event, player,
      item.starts_with(kDoubleRewardsItemPrefix) ? item : kDoubleRewardsItemPrefix + item);
  return true;
}

}  // namespace mm::server
