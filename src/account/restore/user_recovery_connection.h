/*
 * Carries one link answer from JSON to UserSwitcher, which checks it before use. The optional
 * parts let it tell a part that was left out from an empty one. For another account, Scenes, Games
 * and Boosters must be present, and Promotions too once the account has reached their unlock
 * level.
 */
#pragma once

#include <optional>
#include <vector>

#include "account/restore/progress_records.h"
#include "core/data/userdata.h"
#include "core/settings/card.h"
#include "core/settings/promotion.h"
#include "meta/daily_challenge/user_daily_challenge_dto.h"
#include "meta/events/tournaments/tournament_dto.h"
#include "social/queue/social_messages.h"

namespace mm {

// The answer to a link request: the server's copy of the account that owns the identity.
struct UserRecoveryConnection {
  Userdata User;
  std::optional<ResponseScenes> Scenes;
  std::vector<UserCardsAmountDto> Cards;
  std::optional<std::vector<ResponseGames>> Games;
  std::optional<std::vector<ResponseBoosters>> Boosters;
  std::optional<std::vector<TournamentDto>> Tournaments;
  std::optional<std::vector<Promotion>> Promotions;
  std::vector<int> decksArray;
  std::optional<QueueResponse> Social;
  std::optional<UserDailyChallengeDto> dailyChallenge;
  // Passed on only with the outcome of a Facebook login.
  bool ConnectionGift = false;

  // The keys mix capitalised names with snake case, and must stay exactly as the JSON spells them.
  void Fields(JsonFields& f) {
    f("User", User);
    f("Scenes", Scenes);
    f("Cards", Cards);
    f("Games", Games);
    f("Boosters", Boosters);
    f("Tournaments", Tournaments);
    f("Promotions", Promotions);
    f("decks_array", decksArray);
    f("social", Social);
    f("daily_challenge", dailyChallenge);
    f("connection_gift", ConnectionGift);
  }
};

}  // namespace mm
