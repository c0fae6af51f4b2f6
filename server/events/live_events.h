#pragma once

#include <optional>
#include <string>
#include <vector>
#include "platform/clock.h"
#include "server/events/event_entries.h"
#include "server/events/event_plan.h"
#include "server/social/social_network.h"

namespace mm::server {

class Backend;

// The events of data/server/tournaments.json as each player sees them. Besides the calendar there
// is a welcome event, which starts for a player when they first ask for events.
class LiveEvents {
 public:
  explicit LiveEvents(Backend& backend);

  // The running events, and those that ended with a score of the player's; each until the player
  // has sent its final status.
  std::vector<TournamentDto> ListFor(int player);
  // A total for an event that is over or not listed is ignored.
  void SetScore(int player, TournamentScore total);
  // Nothing when there is no such team to join.
  std::optional<TournamentDto> SelectTeam(int player, TournamentScore total, int team);
  void Close(int player, int event, int finalRank);
  bool Purchase(int player, int event, const std::string& item);

 private:
  LiveEvents(Backend& backend, const Json& data);

  int64_t Now() const;
  EventRun WelcomeRun(int player);
  std::vector<EventRun> RunsFor(int player);
  std::optional<EventRun> FindRun(int player, int event);
  TournamentDto Describe(const EventRun& run, int player);
  TeamsDto DescribeTeams(const EventPlan& plan, const std::vector<Standing>& standings, int player);

  const WallClock& _clock;
  Schedule<EventPlan> _schedule;
  std::optional<EventPlan> _welcome;
  int _welcomeDays;
  EventEntries _entries;
  SocialNetwork _network;
};

}  // namespace mm::server
