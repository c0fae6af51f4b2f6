// Scoring levels, fans, battles and VIP cards, and uploading the totals.

#include <algorithm>
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "meta/events/tournaments/tournament_client.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/events/tournaments/vip_tournament_manager.h"
#include "platform/lists.h"
#include "platform/strings.h"

namespace mm {
namespace {

// An event with this `icon` shows its progress on the disco-ball counter.
constexpr int kDiscoballIcon = 3;

// Returns the new total, not the points added, since totals are what gets uploaded: a score of 12
// plus 3 yields 15. A missing score counts as 0, and scoring also retires the intro.
TournamentScore AddScore(Tournament& event, int points) {
  event.score = event.score.value_or(0) + points;
  event.showIntro = false;
  return {event.tournament_id, *event.score};
}

// Winning a level is worth one point unless the goal counts disco balls.
int LevelPoints(const Tournament& event, int discoballs) {
  return event.goal == TOURNAMENT_GOAL::DISCO_BALLS ? discoballs : 1;
}

// The score of a streak event is its best streak, so a win only adds what sets a new record.
int ExtendStreak(Tournament& event) {
  if (!event.current_streak) return 0;
  // The streak grows first and is then held against the record. With a record of 6, a streak going
  // from 4 to 5 adds 0, and one going from 6 to 7 adds 1.
  return std::max(0, ++*event.current_streak - event.score.value_or(0));
}

}  // namespace

bool TournamentManager::IsLevelEndTournament(const Tournament& tournament) {
  return tournament.IsActive() && (tournament.goal == TOURNAMENT_GOAL::LEVEL_WON ||
                                   tournament.goal == TOURNAMENT_GOAL::DISCO_BALLS ||
                                   tournament.goal == TOURNAMENT_GOAL::MAX_STREAK);
}

bool TournamentManager::IsLevelPartOfTournament(const Tournament& tournament, int gameID,
                                                int cardType) {
  // `card_type` is a minimum: an event set to 1 also accepts a level played with a card of type 2.
  return tournament.CountsGame(gameID) && cardType >= tournament.card_type;
}

bool TournamentManager::IsFansTournament(const Tournament& tournament) {
  return tournament.IsActive() && tournament.goal == TOURNAMENT_GOAL::FANS;
}

bool TournamentManager::IsPvPTournament(const Tournament& tournament, int gameID,
                                        bool isCompleted) {
  // A round goal is met by any won round, while a game goal also needs the battle to be completed.
  const bool meetsGoal = tournament.goal == TOURNAMENT_GOAL::PVP_ROUND_WIN ||
                         (tournament.goal == TOURNAMENT_GOAL::PVP_GAME_WIN && isCompleted);
  return tournament.IsActive() && meetsGoal && tournament.CountsGame(gameID);
}

// Only an event that the player has seen on the home screen scores. The home list has already
// refreshed the countdowns and left out events whose pictures are missing.
TournamentList TournamentManager::GetShownTournaments() {
  TournamentList shown = GetCurrentTournaments();
  std::erase_if(shown, [](const TournamentPtr& event) { return !event->shownInHome; });
  return shown;
}

// Order matters here. The lists for the level-end screen are emptied before scoring refills them,
// and the scores are gathered into one request instead of one for each event.
Task<> TournamentManager::UpdateTournamentsOnEndLevel(int gameID, int cardType, int discoballs,
                                                      int multipliers) {
  if (!IsTournamentsAvailable()) co_return;
  ClearLevelEndDisplay();
  // Handled apart from the loop, because the home list leaves VIP weeks out and their collectable
  // would be missed.
  AddVipScore(multipliers);
  std::vector<TournamentScore> scores;
  for (const TournamentPtr& event : GetShownTournaments()) {
    if (!IsLevelEndTournament(*event) || !IsLevelPartOfTournament(*event, gameID, cardType))
      continue;
    AddCollectable(*event, multipliers);
    scores.push_back(UpdateLevelEndScore(*event, discoballs));
  }
  if (!scores.empty()) {
    co_await SendTournamentUpdate(UpdateBody(scores, {{"game_id", std::to_string(gameID)},
                                                      {"card_type", std::to_string(cardType)},
                                                      {"discoballs", std::to_string(discoballs)}}));
  }
  // Runs even when no event scored, so collectables handed out above are saved too.
  RemoveClaimedAndSave();
}

TournamentScore TournamentManager::UpdateLevelEndScore(Tournament& tournament, int discoballs) {
  // Ladder progress is kept apart from the score and counts disco balls whatever the goal. A win
  // with 4 disco balls in a LEVEL_WON ladder adds 4 to the progress and 1 to the score.
  if (tournament.IsMania() && tournament.mania) tournament.mania->currentProgress += discoballs;
  UpdateLevelEndIconsDisplay(tournament, discoballs);
  const bool isStreak = tournament.goal == TOURNAMENT_GOAL::MAX_STREAK;
  return AddScore(tournament,
                  isStreak ? ExtendStreak(tournament) : LevelPoints(tournament, discoballs));
}

// An event goes to the disco-ball counter or to the goal icons, not both. Events with the same
// icon share one entry and their points add up: 1 and 5 show as 6. The points come from
// LevelPoints, so a streak event shows 1 even when its record stands.
void TournamentManager::UpdateLevelEndIconsDisplay(const Tournament& tournament, int discoballs) {
  if (tournament.IsVip() || tournament.icon == kDiscoballIcon) {
    _updatedDiscoballsTournaments.push_back(tournament.tournament_id);
    return;
  }
  _updatedGamesTournaments.push_back(tournament.tournament_id);
  _levelEndIcons[tournament.assets.GoalIcon] += LevelPoints(tournament, discoballs);
}

void TournamentManager::ClearLevelEndDisplay() {
  _updatedGamesTournaments.clear();
  _updatedDiscoballsTournaments.clear();
  _levelEndIcons.clear();
}

void TournamentManager::AddVipScore(int multipliers) {
  // The check must come first, because the week is dereferenced without a null test.
  if (IsVipActive()) AddCollectable(*GetVipTournament(), multipliers);
}

// Gives the event's extra item for a won level and records it. Multipliers apply to dice but not
// to cards: with a value of 2 and a multiplier of 3 the player gets 6 dice, or 2 cards. Other item
// types give nothing.
void TournamentManager::AddCollectable(const Tournament& tournament, int multipliers) {
  if (!tournament.collectable) return;
  const RewardItem item = *tournament.collectable;
  const auto record = [&](CURRENCY_TYPE currency, int amount) {
    Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::GAME_COMPLETE, currency, amount,
                                              SOURCE_TYPE::TOURNAMENT_ID, tournament.tournament_id,
                                              false);
  };
  if (item.type == static_cast<int>(REWARD_TYPE::DICE)) {
    Get<DataManager>().AddDice(item.value * multipliers);
    record(CURRENCY_TYPE::DICE, item.value * multipliers);
  } else if (item.type == static_cast<int>(REWARD_TYPE::CARD)) {
    Get<DataManager>().addCard(item.source, item.value);
    record(CURRENCY_TYPE::CARD, item.value);
  }
}

// Resets the running streak but leaves the score, so the best streak survives a failure. It goes
// through the home list without asking for `shownInHome`, unlike the scoring methods.
void TournamentManager::UpdateTournamentsOnLevelFail(int gameID, int cardType) {
  if (!IsTournamentsAvailable()) return;
  ClearLevelEndDisplay();
  for (const TournamentPtr& event : GetCurrentTournaments()) {
    if (event->goal == TOURNAMENT_GOAL::MAX_STREAK &&
        IsLevelPartOfTournament(*event, gameID, cardType)) {
      event->current_streak = 0;
    }
  }
  RemoveClaimedAndSave();
}

// Not a coroutine itself: the scoring runs within the call, and the task returned is that of the
// upload.
Task<> TournamentManager::UpdateTournamentsOnFansCollect(int amountCollected) {
  if (!IsTournamentsAvailable()) return {};
  std::vector<TournamentScore> scores;
  for (const TournamentPtr& event : GetShownTournaments()) {
    if (!IsFansTournament(*event)) continue;
    scores.push_back(AddScore(*event, amountCollected));
    // Ids pile up over several collections until GetUpdatedFansGoalList fetches them, so repeats
    // are kept out.
    AddOnce(_updatedFansTournaments, event->tournament_id);
  }
  return UploadAndSave(std::move(scores));
}

std::vector<int> TournamentManager::GetUpdatedFansGoalList() {
  // Hands over the ids and empties the list in one step, so a second call in a row returns
  // nothing.
  return std::exchange(_updatedFansTournaments, {});
}

// A win is worth one point in each matching event; other results return before anything is
// touched. Locked events need no test here, because the home list is then empty.
Task<> TournamentManager::UpdateTournamentsOnSocialComplete(int /*opponentId*/, bool isCompleted,
                                                            BATTLE_RESULT userResult, int gameId) {
  if (userResult != BATTLE_RESULT::WIN) return {};
  std::vector<TournamentScore> scores;
  for (const TournamentPtr& event : GetShownTournaments()) {
    if (IsPvPTournament(*event, gameId, isCompleted)) scores.push_back(AddScore(*event, 1));
  }
  return UploadAndSave(std::move(scores));
}

// The VIP manager handles the cards first and the score is read afterwards, because the upload
// carries the week's total and not `amount`.
Task<> TournamentManager::UpdateTournamentsOnVipCards(int amount) {
  _vipTournamentManager->UpdateTournamentsOnVipCards(amount);
  const TournamentPtr week = GetVipTournament();
  if (!week) return {};
  SetIntroComplete(*week);
  return UploadAndSave({{week->tournament_id, week->score.value_or(0)}});
}

// Without scores there is no request, but the state is still saved. The scores are taken by value
// so that they outlive the caller's list during the wait.
Task<> TournamentManager::UploadAndSave(std::vector<TournamentScore> scores) {
  if (!scores.empty()) co_await SendTournamentUpdate(UpdateBody(scores));
  Save();
}

// The level fields are sent for won levels alone; fans, battles and VIP cards leave `level` empty.
HttpFields TournamentManager::UpdateBody(const std::vector<TournamentScore>& scores,
                                         const HttpFields& level) {
  HttpFields body = {{"tournament_updates", ToJson(scores)}};
  body.insert(body.end(), level.begin(), level.end());
  body.emplace_back("end_of_content", BoolText(IsVipActive()));
  return body;
}

// An answer replaces the stored list; a failed request keeps it and takes back first points
// instead. Listeners are told in both cases, after the list has settled.
Task<> TournamentManager::SendTournamentUpdate(HttpFields body) {
  // The app may be closed before the answer comes.
  Save();
  if (const TournamentClient::ListReply reply =
          co_await _client->UpdateTournaments(std::move(body))) {
    TournamentList merged = UpdateTournamentListOnResponse(*reply);
    AddFinishedTournaments(merged);
    // Events added back stand at the end, so the order by id has to be restored.
    // GetRoruziZerizTournament relies on list order when it picks the last ladder.
    std::ranges::stable_sort(merged, {}, &Tournament::tournament_id);
    _currentTournaments = std::move(merged);
    _vipTournamentManager->SetVipTournaments(_currentTournaments);
  } else {
    UpdateOfflineTournaments();
  }
  InvokeTournamentChange();
}

// Keeps ended events that the answer left out, so that their prizes can still be claimed by id.
// Active ones missing from it are dropped: with 4 ended and 7 active in store and 9 in the answer,
// the result is 9 and 4. VIP weeks are not carried over here.
void TournamentManager::AddFinishedTournaments(TournamentList& merged) const {
  for (const TournamentPtr& old : _currentTournaments) {
    if (!old->IsVip() && !old->IsActive() && !FindTournament(merged, old->tournament_id))
      merged.push_back(old);
  }
}

// A player cannot enter an event while offline: the first points count once the server ranks them.
void TournamentManager::UpdateOfflineTournaments() {
  for (const TournamentPtr& event : _currentTournaments) {
    // erase returns how many entries it removed, so one test both takes the event off the
    // goal-icon list and tells whether it was there. Events that already have a rank keep their
    // new score.
    if (!event->rank && std::erase(_updatedGamesTournaments, event->tournament_id) > 0)
      event->score = 0;
  }
}

}  // namespace mm
