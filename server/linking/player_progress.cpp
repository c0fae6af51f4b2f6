/*
 * Folds analytics events, one at a time, into a record of a player's progress and keeps it as one
 * JSON row per player. Learn picks a reader by event type, and these readers share the ones for
 * tasks and boosters, so the latest event to name an item sets its value. Learning changes only
 * the object in memory: it must be saved afterwards to last.
 */
#include "server/linking/player_progress.h"

#include <limits>

#include "core/settings/consts.h"

namespace mm::server {
namespace {

// A session's snapshot holds each preference as the JSON text in which the app stores it.
Json Preference(const Json& snapshot, std::string_view key) {
  // Text that does not parse gives a default Json, so one bad preference does not stop the others
  // from being read.
  return Json::Parse(snapshot[key].AsString()).value_or(Json());
}

// Counts from 1 to leave 0 for none: with the second of three variants selected it gives 2. The
// first selected one wins.
int ChosenVariant(const Json& task) {
  const Json& variants = task["upgrades"];
  for (int i = 0; i < variants.Size(); ++i) {
    if (variants[i]["selected"].AsBool()) return i + 1;
  }
  return 0;
}

}  // namespace

// True means the type concerns progress, not that something changed: a deck unlock whose info is
// no integer is dropped and still gives true.
bool PlayerProgress::Learn(int eventType, const Json& info, DateTime utcNow) {
  switch (eventType) {
    case EVENT_TYPE::NEW_USER:
    case EVENT_TYPE::AUTH:
      LearnSnapshot(info);
      return true;
    case EVENT_TYPE::TASK:
      LearnTask(info);
      return true;
    case EVENT_TYPE::END_LEVEL:
      LearnLevelEnd(info);
      return true;
    case EVENT_TYPE::DECK_UNLOCK:
      if (info.IsInt()) decks.insert(info.AsInt());
      return true;
    case EVENT_TYPE::DAILY_CHALLENGE:
      LearnDailyChallenge(info, utcNow);
      return true;
    default:
      return false;
  }
}

// Merges into what is known: tasks, games and boosters that the snapshot leaves out keep their
// earlier values.
void PlayerProgress::LearnSnapshot(const Json& snapshot) {
  const Json scenes = Preference(snapshot, "user_scenes");
  for (const Json& scene : scenes.Items()) {
    for (const Json& task : scene["tasks"].Items()) {
      if (task["status"].AsInt() == TASK_STATUS::BUILT) LearnTask(task);
    }
  }
  const Json games = Preference(snapshot, "user_games");
  for (const Json& game : games.Items()) {
    gameLevels[game["game_id"].AsInt()] = game["level"].AsInt();
  }
  LearnBoosters(Preference(snapshot, "game_boosters"));
}

void PlayerProgress::LearnTask(const Json& task) {
  builtTasks[task["task_id"].AsInt()] = ChosenVariant(task);
}

void PlayerProgress::LearnLevelEnd(const Json& levelEnd) {
  // A battle sets its own level and leaves the player's where it was.
  if (levelEnd["game_mode"].AsInt() != static_cast<int>(GAME_MODE::BATTLE)) {
    const int level = levelEnd["level"].AsInt();
    // A stored level may be anything, and the highest has no next.
    const bool movesOn = levelEnd["is_success"].AsBool() && level < std::numeric_limits<int>::max();
    // Winning level 7 stores 8; losing it stores 7.
    gameLevels[levelEnd["game_id"].AsInt()] = movesOn ? level + 1 : level;
  }
  LearnBoosters(levelEnd["boosters"]);
  // A readable list replaces all the cards, while boosters are merged by id. Without one the old
  // cards stay.
  cards = levelEnd["user_cards"].As<std::vector<UserCardsAmountDto>>().value_or(cards);
}

void PlayerProgress::LearnBoosters(const Json& boosters) {
  for (const Json& booster : boosters.Items()) {
    boosterAmounts[booster["id"].AsInt()] = booster["amount"].AsInt();
  }
}

void PlayerProgress::LearnDailyChallenge(const Json& event, DateTime utcNow) {
  std::optional<UserDailyChallengeDto> latest = event.As<UserDailyChallengeDto>();
  if (!latest) return;
  // Only a further event of the challenge already on record keeps its start. The event's own start
  // date is overwritten either way.
  const bool goesOn =
      !latest->newChallenge && dailyChallenge && dailyChallenge->challengeID == latest->challengeID;
  latest->startDate = goesOn ? dailyChallenge->startDate.ToUtc() : utcNow;
  dailyChallenge = latest;
}

void PlayerProgress::CreateTable(Database& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS player_progress (player INTEGER PRIMARY KEY, json TEXT NOT "
      "NULL)");
}

PlayerProgress PlayerProgress::Load(Database& db, int player) {
  Statement row = db.Query("SELECT json FROM player_progress WHERE player = ?", player);
  if (!row.Step()) return {};
  // A row that cannot be read counts as no progress, just like a missing row.
  return FromJson<PlayerProgress>(row.Text(0)).value_or(PlayerProgress());
}

void PlayerProgress::Save(Database& db, int player) const {
  db.Run("INSERT OR REPLACE INTO player_progress VALUES (?, ?)", player, ToJson(*this));
}

}  // namespace mm::server
