/*
 * Defines the JSON shapes exchanged with the event backend. Each Fields method ties members to the
 * key names on the wire, and nested types are read through their own Fields.
 * Tournament::DtoToTournament turns a received event into the record used by the rest of the game,
 * so a new server field needs a member and a key here as well as a copy there.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/consts.h"
#include "core/settings/player_rank.h"
#include "core/settings/reward.h"
#include "core/settings/reward_item.h"
#include "meta/events/tournaments/tournament_asset.h"

namespace mm {

// Begins the name of the store item that doubles the board's rewards for a VIP week.
inline constexpr char kDoubleRewardsItemPrefix[] = "X2_Rewards_VIP_";

// The player's total in one event, as it is uploaded.
struct TournamentScore {
  int tournament_id = 0;
  int score = 0;

  void Fields(JsonFields& f) {
    f("tournament_id", tournament_id);
    f("score", score);
  }
};

struct TeamObjectDto {
  // Optional, so that a value the backend did not give stays apart from a real 0.
  std::optional<int> team_id;
  std::optional<int> team_score;
  std::optional<int> rank;
  std::vector<PlayerRankDto> players;

  void Fields(JsonFields& f) {
    f("team_id", team_id);
    f("team_score", team_score);
    f("rank", rank);
    f("players", players);
  }
};

// The wire keys use underscores, while the stored Teams and TeamObject use keys such as
// "selectedTeam" and "teamId". JSON written by one form therefore does not fill the other.
struct TeamsDto {
  std::optional<int> selected_team;
  std::vector<TeamObjectDto> all_teams;

  void Fields(JsonFields& f) {
    f("selected_team", selected_team);
    f("all_teams", all_teams);
  }
};

// An event as the backend sends it. It has no score: the device keeps that.
struct TournamentDto {
  // An id of 0 means that none was given. A single such event makes the manager refuse the whole
  // list.
  int tournament_id = 0;
  float duration_left = 0;
  int status = 0;
  // The number may name a type that the app does not know, so check it with
  // Tournament::IsKnownType before converting.
  TOURNAMENT_TYPE type = TOURNAMENT_TYPE::VIP;
  std::string name;
  TOURNAMENT_GOAL goal = TOURNAMENT_GOAL::PVP_CARD;
  int icon = 0;
  int card_type = 0;
  std::optional<int> card_pack;
  std::optional<int> pack_price;
  bool free_pack = false;
  std::vector<int> games;
  std::optional<int> rank;
  bool show_intro = false;
  TOURNAMENT_PARTICIPANTS participants = TOURNAMENT_PARTICIPANTS::REGULAR;
  std::string description;
  bool show_onboarding = false;
  bool rewards_multiplier = false;
  std::optional<int> board_id;
  std::optional<std::vector<std::string>> monetization;  // The store items bought for it.
  std::optional<RewardItem> collectable;
  TournamentAsset assets;
  std::vector<PlayerRankDto> players;
  // For a Mania event the order matters: the factor of the first reward sets the target of step 1,
  // the second that of step 2.
  std::vector<Reward> rewards;
  // Converted only for events of type TEAMS; for the others it is ignored.
  std::optional<TeamsDto> teams;

  void Fields(JsonFields& f) {
    f("tournament_id", tournament_id);
    f("duration_left", duration_left);
    f("status", status);
    f("type", type);
    f("name", name);
    f("goal", goal);
    f("icon", icon);
    f("card_type", card_type);
    f("card_pack", card_pack);
    f("pack_price", pack_price);
    f("free_pack", free_pack);
    f("games", games);
    f("rank", rank);
    f("show_intro", show_intro);
    f("participants", participants);
    f("description", description);
    f("show_onboarding", show_onboarding);
    f("rewards_multiplier", rewards_multiplier);
    f("board_id", board_id);
    f("monetization", monetization);
    f("collectable", collectable);
    f("assets", assets);
    f("players", players);
    f("rewards", rewards);
    f("teams", teams);
  }
};

}  // namespace mm
