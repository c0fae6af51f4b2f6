#pragma once

#include <vector>

#include "core/settings/social_settings.h"
#include "hosting/flow/running_battle_dto.h"
#include "platform/random.h"
#include "platform/sqlite.h"

namespace mm::server {

// The challenger moves first in every round. A finished battle stays until the challenger has
// collected it; the responder's app pays its prize as soon as the deciding round ends.
struct Battle {
  int id = 0;
  int initiator = 0;
  int responder = 0;
  int gameId = 0;
  int level = 0;
  int round = 1;
  int prize = 0;
  BATTLE_RESULT initiatorResult = BATTLE_RESULT::NOT_PLAYED;
  BATTLE_RESULT responderResult = BATTLE_RESULT::NOT_PLAYED;

  bool IsFinished() const { return responderResult != BATTLE_RESULT::NOT_PLAYED; }
  int WaitsFor() const;
  int OpponentOf(int player) const { return player == initiator ? responder : initiator; }
  RunningBattleDto SeenBy(int player) const;
};

class Battles {
 public:
  Battles(Database& db, Random& random, const SocialSettings& settings)
      : _db(db), _random(random), _settings(settings) {}

  void CreateTables();

  // Opens a battle with the challenger's first round.
  void Start(int initiator, const RunningBattleDto& firstRound);
  // Ignored unless the battle waits for that player in that round. Gives the battle if the round
  // decided it.
  std::optional<Battle> PlayRound(int player, int battleId, int round, BATTLE_RESULT result);
  void Collect(int player, int battleId);
  void RemoveBetween(int player, int other);

  std::vector<Battle> Of(int player);

 private:
  void BeginNextRound(Battle& battle);

  Database& _db;
  Random& _random;
  const SocialSettings& _settings;
};

}  // namespace mm::server
