/*
 * Stores what players do in timed events: their debut, score, team, final rank and purchases.
 * Score, team and rank share one row per event and player, and SetScore, JoinTeam and Close each
 * create that row or change only their own column, so they can come in any order. The reading
 * methods use nulls as state: no score means not yet in the standings, no final rank means still
 * open.
 */
#include "server/events/event_entries.h"

namespace mm::server {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS event_debuts (player INTEGER PRIMARY KEY, time INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS event_entries (
    event INTEGER NOT NULL, player INTEGER NOT NULL,
    score INTEGER, team INTEGER, final_rank INTEGER,
    PRIMARY KEY (event, player));
  CREATE INDEX IF NOT EXISTS event_entries_by_player ON event_entries (player);
  CREATE TABLE IF NOT EXISTS event_purchases (
    event INTEGER NOT NULL, player INTEGER NOT NULL, item TEXT NOT NULL,
    PRIMARY KEY (event, player, item));)";

}  // namespace

EventEntries::EventEntries(Database& db) : _db(db) { _db.Execute(kSchema); }

// The first call fixes the debut and later calls ignore their `now`: asked at 100 and again at
// 500, it returns 100 both times.
int64_t EventEntries::DebutOf(int player, int64_t now) {
  _db.Run("INSERT OR IGNORE INTO event_debuts VALUES (?, ?)", player, now);
  Statement row = _db.Query("SELECT time FROM event_debuts WHERE player = ?", player);
  return row.Step() ? row.Int64(0) : now;
}

void EventEntries::SetScore(int event, int player, int score) {
  _db.Run(
      "INSERT INTO event_entries (event, player, score) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET score = excluded.score",
      event, player, score);
}

// The first team sticks: COALESCE prefers the team already in the row, so joining 3 and then 5
// leaves 3. A row made by SetScore has no team yet and takes the new one.
void EventEntries::JoinTeam(int event, int player, int team) {
  _db.Run(
      "INSERT INTO event_entries (event, player, team) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET team = COALESCE(team, excluded.team)",
      event, player, team);
}

// Closing again overwrites the rank. A player without a score gets a row too, which IsClosed sees
// but StandingsIn leaves out.
void EventEntries::Close(int event, int player, int finalRank) {
  _db.Run(
      "INSERT INTO event_entries (event, player, final_rank) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET final_rank = excluded.final_rank",
      event, player, finalRank);
}

// Buying the same item twice in an event keeps one row, so PurchasesOf lists it once.
void EventEntries::AddPurchase(int event, int player, const std::string& item) {
  _db.Run("INSERT OR IGNORE INTO event_purchases VALUES (?, ?, ?)", event, player, item);
}

std::vector<Standing> EventEntries::StandingsIn(int event) {
  std::vector<Standing> standings;
  // Rowid order is the order in which the rows were first made, not that of the scores. Updates
  // keep the rowid, so a player who joined a team before scoring stands where the joining put
  // them.
  Statement rows = _db.Query(
      "SELECT player, score, team FROM event_entries "
      "WHERE event = ? AND score IS NOT NULL ORDER BY rowid",
      event);
  while (rows.Step()) {
    // Only the team needs a null check, as the query already leaves out rows without a score.
    standings.push_back(
        {rows.Int(0), rows.Int(1), rows.IsNull(2) ? std::nullopt : std::optional(rows.Int(2))});
  }
  return standings;
}

std::vector<int> EventEntries::OpenEventsOf(int player) {
  std::vector<int> events;
  // A player who has only joined a team has no score, so that event is not listed as open.
  Statement rows = _db.Query(
      "SELECT event FROM event_entries "
      "WHERE player = ? AND score IS NOT NULL AND final_rank IS NULL",
      player);
  while (rows.Step()) {
    events.push_back(rows.Int(0));
  }
  return events;
}

bool EventEntries::IsClosed(int event, int player) {
  return _db
      .Query(
          "SELECT 1 FROM event_entries WHERE event = ? AND player = ? AND final_rank IS NOT NULL",
          event, player)
      .Step();
}

std::vector<std::string> EventEntries::PurchasesOf(int event, int player) {
  std::vector<std::string> items;
  Statement rows =
      _db.Query("SELECT item FROM event_purchases WHERE event = ? AND player = ?", event, player);
  while (rows.Step()) {
    items.push_back(rows.Text(0));
  }
  return items;
}

}  // namespace mm::server
