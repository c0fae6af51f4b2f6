/*
 * Runs battles in which two players take turns over a shared table row. The initiator's result is
 * stored first, then the responder's; equal results clear both and open a harder round, different
 * ones finish the battle. A stored responder result therefore always means a decided battle, which
 * is what the finished check relies on. The row then stays until it is collected or the pair's
 * battles are removed.
 */
#include "server/social/battles.h"

#include <algorithm>

namespace mm::server {
namespace {

// Also turns down numbers outside the enum, which a cast from an integer can produce.
bool IsPlayed(BATTLE_RESULT result) {
  return result == BATTLE_RESULT::WIN || result == BATTLE_RESULT::LOSE;
}

}  // namespace

// A finished battle waits for the initiator, who has yet to collect it.
int Battle::WaitsFor() const {
  return IsPlayed(initiatorResult) && !IsFinished() ? responder : initiator;
}

// The player must be one of the two: anybody else would get the responder's view.
RunningBattleDto Battle::SeenBy(int player) const {
  const bool isInitiator = player == initiator;
  return {.battleId = id,
          .opponentId = OpponentOf(player),
          .opponentResult = isInitiator ? responderResult : initiatorResult,
          .userResult = isInitiator ? initiatorResult : responderResult,
          .gameId = gameId,
          .battleLevel = level,
          .currentRound = round,
          .rewardAmount = prize,
          .isCompleted = IsFinished(),
          .isInitiator = isInitiator};
}

void Battles::CreateTables() {
  _db.Execute(R"(
    CREATE TABLE IF NOT EXISTS battles (
      id INTEGER PRIMARY KEY AUTOINCREMENT, initiator INTEGER NOT NULL, responder INTEGER NOT NULL,
      game_id INTEGER NOT NULL, level INTEGER NOT NULL, round INTEGER NOT NULL,
      prize INTEGER NOT NULL, initiator_result INTEGER NOT NULL,
      responder_result INTEGER NOT NULL);)");
}

void Battles::Start(int initiator, const RunningBattleDto& firstRound) {
  if (!IsPlayed(firstRound.userResult)) return;
  // The upper bound itself is a fair level: the app steps over a tutorial level.
  const int level = std::max(1, std::min(firstRound.battleLevel, _settings.firstRoundMax));
  // Round, prize and the responder's result do not come from the caller. The final 0 has to equal
  // NOT_PLAYED, or the battle would start out finished.
  _db.Run("INSERT INTO battles VALUES (NULL, ?, ?, ?, ?, 1, ?, ?, 0)", initiator,
          firstRound.opponentId, firstRound.gameId, level, _settings.battleInitPrize,
          static_cast<int>(firstRound.userResult));
}

std::optional<Battle> Battles::PlayRound(int player, int battleId, int round,
                                         BATTLE_RESULT result) {
  // Searching only the player's own battles keeps others from playing in them.
  std::vector<Battle> battles = Of(player);
  const auto battle = std::ranges::find(battles, battleId, &Battle::id);
  // The round number stops late repeats: after a tie in round 2 the battle waits for the initiator
  // again, and a second copy of their round 2 result must not count for round 3.
  if (battle == battles.end() || battle->IsFinished() || battle->WaitsFor() != player ||
      battle->round != round || !IsPlayed(result)) {
    return std::nullopt;
  }
  (player == battle->initiator ? battle->initiatorResult : battle->responderResult) = result;
  // After the initiator's move the other result is still NOT_PLAYED, so the two can match only
  // once both have played. This has to come before the update, or a tie would be stored as a
  // finished battle.
  if (battle->initiatorResult == battle->responderResult) BeginNextRound(*battle);
  _db.Run(
      "UPDATE battles SET level = ?, round = ?, prize = ?, initiator_result = ?, "
      "responder_result = ? WHERE id = ?",
      battle->level, battle->round, battle->prize, static_cast<int>(battle->initiatorResult),
      static_cast<int>(battle->responderResult), battleId);
  if (!battle->IsFinished()) return std::nullopt;
  return *battle;
}

void Battles::BeginNextRound(Battle& battle) {
  ++battle.round;
  battle.level += _random.Range(_settings.roundJumpMin, _settings.roundJumpMax);
  // With a step of 20 and a maximum of 100, a prize of 90 becomes 100.
  battle.prize = std::min(battle.prize + _settings.battlePrizePerRound, _settings.maxBattlePrize);
  battle.initiatorResult = BATTLE_RESULT::NOT_PLAYED;
  battle.responderResult = BATTLE_RESULT::NOT_PLAYED;
}

void Battles::Collect(int player, int battleId) {
  // Does nothing for the responder or while the battle is undecided.
  _db.Run("DELETE FROM battles WHERE id = ? AND initiator = ? AND responder_result <> 0", battleId,
          player);
}

void Battles::RemoveBetween(int player, int other) {
  _db.Run("DELETE FROM battles WHERE (initiator, responder) IN (VALUES (?1, ?2), (?2, ?1))", player,
          other);
}

std::vector<Battle> Battles::Of(int player) {
  // The columns are read by position below, so their order in the table must not change.
  Statement rows =
      _db.Query("SELECT * FROM battles WHERE ? IN (initiator, responder) ORDER BY id", player);
  std::vector<Battle> battles;
  while (rows.Step()) {
    battles.push_back({.id = rows.Int(0),
                       .initiator = rows.Int(1),
                       .responder = rows.Int(2),
                       .gameId = rows.Int(3),
                       .level = rows.Int(4),
                       .round = rows.Int(5),
                       .prize = rows.Int(6),
                       .initiatorResult = static_cast<BATTLE_RESULT>(rows.Int(7)),
                       .responderResult = static_cast<BATTLE_RESULT>(rows.Int(8))});
  }
  return battles;
}

}  // namespace mm::server
