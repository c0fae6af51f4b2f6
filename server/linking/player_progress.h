#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/settings/card.h"
#include "meta/daily_challenge/user_daily_challenge_dto.h"
#include "platform/sqlite.h"

namespace mm::server {

// What a player's analytics events have told of their game: all that a restore can give back
// beside the profile.
struct PlayerProgress {
  // The chosen variant of each built task, 0 for none.
  std::map<int, int> builtTasks;
  std::map<int, int> gameLevels;
  std::map<int, int> boosterAmounts;
  std::vector<UserCardsAmountDto> cards;
  std::set<int> decks;
  std::optional<UserDailyChallengeDto> dailyChallenge;

  void Fields(JsonFields& f) {
    f("built_tasks", builtTasks);
    f("game_levels", gameLevels);
    f("booster_amounts", boosterAmounts);
    f("cards", cards);
    f("decks", decks);
    f("daily_challenge", dailyChallenge);
  }

  // False for a type of event that tells nothing of progress.
  bool Learn(int eventType, const Json& info, DateTime utcNow);

  static void CreateTable(Database& db);
  static PlayerProgress Load(Database& db, int player);
  void Save(Database& db, int player) const;

 private:
  void LearnSnapshot(const Json& snapshot);
  void LearnTask(const Json& task);
  void LearnLevelEnd(const Json& levelEnd);
  void LearnBoosters(const Json& boosters);
  void LearnDailyChallenge(const Json& event, DateTime utcNow);
};

}  // namespace mm::server
