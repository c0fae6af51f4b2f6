#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/events/tournaments/tournament_dto.h"

namespace mm {

struct TeamObject {
  std::optional<int> teamId;
  std::optional<int> teamScore;
  std::optional<int> rank;
  std::vector<PlayerRank> players;

  static TeamObject DtoToTeamObject(const TeamObjectDto& dto);
  static std::vector<TeamObject> DtoListToTeamObjectList(const std::vector<TeamObjectDto>& list);

  void Fields(JsonFields& f) {
    f("teamId", teamId);
    f("teamScore", teamScore);
    f("rank", rank);
    f("players", players);
  }
};

struct Teams {
  std::optional<int> selectedTeam;
  std::vector<TeamObject> allTeams;

  static Teams DtoToTeams(const TeamsDto& dto);

  // The team that the player chose, or null.
  const TeamObject* OwnTeam() const;

  void Fields(JsonFields& f) {
    f("selectedTeam", selectedTeam);
    f("allTeams", allTeams);
  }
};

// The ladder of a Reward Mania or milestone event.
struct Mania {
  int maniaId = 1;  // The current step, from 1.
  int currentProgress = 0;
  std::vector<int> maxProgressList;  // The target of each step.

  void SetTargets(const std::vector<Reward>& rewards, int discoPrize);
  // Nothing for a step that the ladder does not have.
  std::optional<int> TargetOf(int step) const;

  void Fields(JsonFields& f) {
    f("maniaId", maniaId);
    f("currentProgress", currentProgress);
    f("maxProgressList", maxProgressList);
  }
};

struct Tournament;
// The services and the screens share one record, so that each sees what the other changes. A
// server answer replaces the records: keep the id across a wait, not the pointer.
using TournamentPtr = std::shared_ptr<Tournament>;
using TournamentList = std::vector<TournamentPtr>;

// One live event, as the device stores it.
struct Tournament {
  int tournament_id = 0;
  int status = TOURNAMENT_STATUS::ACTIVE;
  TOURNAMENT_TYPE type = TOURNAMENT_TYPE::VIP;
  bool readyForHome = false;  // All of its pictures are on the device.
  bool shownInHome = false;
  std::string name;
  std::string description;
  std::optional<DateTime> end_date;
  float duration_left = 0;  // In seconds; negative once it has ended.
  TOURNAMENT_GOAL goal = TOURNAMENT_GOAL::PVP_CARD;
  int icon = 0;
  std::vector<int> games;  // Those that count; empty for all.
  int card_type = 0;       // The lowest CARD_TYPE that counts, and that of its pack.
  std::optional<int> card_pack;
  std::optional<int> pack_price;
  std::optional<int> score = 0;
  std::optional<int> rank;  // The place of the player or their team, or the Mania step.
  std::optional<int> current_streak = 0;
  bool free_pack = false;
  TOURNAMENT_PARTICIPANTS participants = TOURNAMENT_PARTICIPANTS::REGULAR;
  std::optional<int> boardId;
  bool showIntro = true;
  bool showOnboarding = false;
  bool isNew = true;
  bool rewardsMultiplier = false;
  std::optional<RewardItem> collectable;  // Paid for each level that scores.
  TournamentAsset assets;
  std::vector<PlayerRank> players;
  std::vector<Reward> rewards;
  std::optional<Teams> teams;
  std::optional<Mania> mania;

  // `discoPrize` is what a level of the player's highest number pays; Mania targets scale with it.
  static TournamentPtr DtoToTournament(const TournamentDto& dto, int discoPrize);
  // A record of its own, without the description and the rewards multiplier.
  static TournamentPtr CopyOf(const Tournament& source);

  // Whether the app knows how to show and pay an event of this kind. A reply or a stored list may
  // name another; such an event is not kept.
  static bool IsKnownType(TOURNAMENT_TYPE type) {
    return type >= TOURNAMENT_TYPE::VIP && type <= TOURNAMENT_TYPE::MANIA;
  }

  void SetMania(Mania ladder) { mania = std::move(ladder); }
  bool IsActive() const { return status == TOURNAMENT_STATUS::ACTIVE; }
  bool IsVip() const { return type == TOURNAMENT_TYPE::VIP; }
  bool IsMania() const { return type == TOURNAMENT_TYPE::MANIA; }
  bool CountsGame(int gameId) const;
  // Whether a card pack can be had: for free, or at a known price.
  bool OffersPack() const { return card_pack && (free_pack || pack_price); }
  std::optional<Reward> RewardForPlace(std::optional<int> place) const;

  void Fields(JsonFields& f) {
    f("tournament_id", tournament_id);
    f("status", status);
    f("type", type);
    f("readyForHome", readyForHome);
    f("shownInHome", shownInHome);
    f("name", name);
    f("description", description);
    f("end_date", end_date);
    f("duration_left", duration_left);
    f("goal", goal);
    f("icon", icon);
    f("games", games);
    f("card_type", card_type);
    f("card_pack", card_pack);
    f("pack_price", pack_price);
    f("score", score);
    f("rank", rank);
    f("current_streak", current_streak);
    f("free_pack", free_pack);
    f("participants", participants);
    f("boardId", boardId);
    f("showIntro", showIntro);
    f("showOnboarding", showOnboarding);
    f("isNew", isNew);
    f("rewardsMultiplier", rewardsMultiplier);
    f("collectable", collectable);
    f("assets", assets);
    f("players", players);
    f("rewards", rewards);
    f("teams", teams);
    f("mania", mania);
  }
};

// The first event with that id, or null.
TournamentPtr FindTournament(const TournamentList& list, int id);

}  // namespace mm
