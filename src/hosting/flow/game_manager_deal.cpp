/*
 * Chooses the next game and builds its card. CreateNextGameData resets the loss count, applies the
 * do-over limit, picks a game, stores its id as the failed one and then builds the card. In
 * falling priority the pick comes from the saved stack, the failed game while do-overs count, a
 * forced game, the daily challenge, a booster's showcase game and a random draw.
 */
#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "core/settings/settings_manager.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/levels_services.h"
#include "platform/random.h"
#include "platform/saturation.h"

namespace mm {
namespace {

void RemoveFirst(std::vector<int>& ids, int id) {
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

void GameManager::OnCreate() {
  _levelsServices = Make<LevelsServices>();
  _failLevelDoOver = Prefs().GetInt(flow_keys::kFailLevelDoOver, -1);
  Get<DataManager>().FailLevelDoOversGranted.Subscribe(*this, [this] { SetFailLevelDoOver(0); });
  Get<DataManager>().DailyChallengeStateChanged.Subscribe(*this, [this](int newStatus) {
    _isInDailyChallenge = newStatus == DAILY_CHALLENGE_STATUS::ONGOING;
  });
  SetNewGameProgress();
  // Has to come before the first deal, which would otherwise miss the games queued in an earlier
  // session.
  _nextGameStack = LoadJsonOr<std::vector<int>>(*this, flow_keys::kNextGameStack);
  CreateNextGameData();
}

void GameManager::CreateNextGameData() {
  _failLevelCounter = 0;
  CheckForLevelFailDoOver();
  const int gameID = getRandomAvailableGame();
  // A dealt game counts as failed from the start. A win clears the id before the next deal, so a
  // lost or quit game is still named here.
  SetFailedGameId(gameID);
  BuildGameCard(gameID);
}

void GameManager::SetFailLevelDoOver(int count) {
  _failLevelDoOver = count;
  Prefs().SetInt(flow_keys::kFailLevelDoOver, count);
}

void GameManager::CheckForLevelFailDoOver() {
  // With a limit of 3, a count of 3 goes back to 0 and the failed game is forgotten, which frees
  // the next pick. The rule itself stays on.
  if (_failLevelDoOver < Get<SettingsManager>().GetUserSettings().fail_counter_limit) return;
  SetFailLevelDoOver(0);
  SetFailedGameId(kNoGame);
}

void GameManager::SetFailedGameId(int gameID) { Prefs().SetInt(flow_keys::kFailedGameId, gameID); }

int GameManager::getRandomAvailableGame() {
  const int failed = Prefs().GetInt(flow_keys::kFailedGameId);
  // A forced deal and a showcase game are used up even when the stack then wins.
  int gameID = CheckForDailyChallengeGame(TakeForcedGame());
  if (gameID == 0) gameID = onNewBoosterUnlocked(0);

  if (!_nextGameStack.empty()) {
    gameID = GetNextGameFromStack();
  } else {
    // A pick that repeats the failed game is redrawn, unless more forced deals of it remain;
    // TakeForcedGame has already cleared the id on the last one.
    if (gameID == 0 || (gameID == failed && failed != _forceNextGameID)) gameID = DrawGame(failed);
    if (_failLevelDoOver >= 1 && failed >= 1) gameID = failed;
  }
  _playedGameIds.push_back(gameID);
  return gameID;
}

int GameManager::TakeForcedGame() {
  if (_forceNextGameID < 1) return 0;
  const int forced = _forceNextGameID;
  // An amount of 2 gives the game to two deals, and the second ends the forcing.
  if (--_nextGameAmount <= 0) _forceNextGameID = kNoGame;
  return forced;
}

int GameManager::CheckForDailyChallengeGame(int gameID) const {
  if (gameID != 0 || !_isInDailyChallenge) return gameID;
  return Get<DataManager>().GetDailyChallengeNextGame();
}

int GameManager::onNewBoosterUnlocked(int game_id) {
  const int showcase = Prefs().GetInt(flow_keys::kNextBoosterGameId, kNoGame);
  if (showcase <= 0) return game_id;
  Prefs().DeleteKey(flow_keys::kNextBoosterGameId);
  Prefs().DeleteKey(flow_keys::kNewBoosterUnlocked);
  return showcase;
}

int GameManager::DrawGame(int failedGameId) const {
  const std::vector<int> available = AvailableGameIds();
  if (available.empty()) return 0;
  std::vector<int> fresh = available;
  removeGamesPlayedTooOften(fresh);
  RemoveFirst(fresh, failedGameId);
  // When the exclusions leave nothing, the full list is used, so a player with a single game gets
  // it again.
  return Rng().Pick(fresh.empty() ? available : fresh);
}

void GameManager::removeGamesPlayedTooOften(std::vector<int>& available_games) const {
  const auto dealt = _playedGameIds.size();
  // Deals of 3, 5, 5 bar 5 from the next draw; 5, 3, 5 bar nothing.
  if (dealt >= 2 && _playedGameIds[dealt - 1] == _playedGameIds[dealt - 2]) {
    RemoveFirst(available_games, _playedGameIds.back());
  }
}

void GameManager::BuildGameCard(int gameID) {
  // An id without a stored row, such as the 0 of an empty draw, leaves the previous game on the
  // card, which still gets a new play id.
  if (auto game = EditGame(gameID, [this](Game& row) { SkipLevelLogic(row); })) {
    _gameCard.game = std::move(*game);
  }
  _gameCard.playID = ++_playId;
}

void GameManager::SkipLevelLogic(Game& game) const {
  // Counts deals, not losses; a win sets it to 0. With a limit of 3, the fourth deal without a win
  // raises the level by one.
  game.fail_counter = game.fail_counter.value_or(0) + 1;
  if (*game.fail_counter <= Get<SettingsManager>().GetUserSettings().fail_counter_limit) return;
  game.fail_counter = 0;
  game.level = SaturatedSum(game.level, 1);
}

void GameManager::AddToGameStack(const std::vector<int>& games, int amount) {
  if (!games.empty() && amount > 0) {
    const int count = static_cast<int>(games.size());
    for (const int game : games) {
      // Each insertion goes to the front. Games {4, 7} with an amount of 5 give 4, 4, then 7, 7,
      // 4, 4, and the remainder makes it 4, 7, 7, 4, 4.
      _nextGameStack.insert(_nextGameStack.begin(), amount / count, game);
    }
    _nextGameStack.insert(_nextGameStack.begin(), amount % count, games.front());
  }
  SaveNextGameStack();
}

int GameManager::GetNextGameFromStack() {
  const int gameID = _nextGameStack.front();
  _nextGameStack.erase(_nextGameStack.begin());
  SaveNextGameStack();
  return gameID;
}

void GameManager::SaveNextGameStack() const {
  SaveJson(*this, flow_keys::kNextGameStack, _nextGameStack);
}

void GameManager::OnTournamentIntroClicked(const std::vector<int>& games) {
  AddToGameStack(games, 1);
  // Deals at once, so the queued game replaces the card already built.
  CreateNextGameData();
}

}  // namespace mm
