/*
 * Reads and writes the stored games and works out the progress to the next unlock. The full rows
 * and the ids open to the player are two separate JSON values, loaded afresh at each use, so there
 * is no copy in memory to keep in step. EditGame changes a single row, and claimNewGame opens a
 * game, forces it into the coming deals, recomputes the progress and deals a card.
 */
#include <algorithm>
#include <cmath>

#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "core/settings/card_progression.h"
#include "core/settings/settings_manager.h"
#include "hosting/flow/game_manager.h"

namespace mm {
namespace {

constexpr int kDealsOfNewGame = 2;
constexpr int kUnreachableProgress = 100000;

}  // namespace

std::vector<Game> GameManager::getAllGames() const {
  return LoadJsonOr<std::vector<Game>>(*this, flow_keys::kUserGames);
}

void GameManager::setUserGames(const std::vector<Game>& user_games) {
  SaveJson(*this, flow_keys::kUserGames, user_games);
}

std::optional<Game> GameManager::getGameById(int game_id) const {
  for (Game& game : getAllGames()) {
    // The list is this call's own copy, so the row can be moved out of it.
    if (game.game_id == game_id) return std::move(game);
  }
  return std::nullopt;
}

std::optional<Game> GameManager::EditGame(int game_id, const std::function<void(Game&)>& edit) {
  std::vector<Game> games = getAllGames();
  const auto row = std::ranges::find(games, game_id, &Game::game_id);
  if (row == games.end()) return std::nullopt;
  // The edit must not store games itself: the list loaded above is written back whole and would
  // undo that.
  edit(*row);
  setUserGames(games);
  return *row;
}

std::vector<int> GameManager::AvailableGameIds() const {
  return LoadJsonOr<std::vector<int>>(*this, flow_keys::kAvailableGames);
}

std::vector<Game> GameManager::GetAvailableUserGames() const {
  std::vector<Game> games;
  for (const int id : AvailableGameIds()) {
    if (auto game = getGameById(id)) games.push_back(std::move(*game));
  }
  return games;
}

std::vector<Game> GameManager::GetAvailableGamesByDiscoballs(int discoballs) const {
  std::vector<Game> games;
  for (const CardProgression& rung : Get<SettingsManager>().GetCardProgression()) {
    // A rung is reached when its amount equals the discoballs, and only its first game is offered.
    if (rung.completed_amount > discoballs || rung.games.empty()) continue;
    if (auto game = getGameById(rung.games.front())) games.push_back(std::move(*game));
  }
  return games;
}

int GameManager::GetMaxGameLevel() const {
  int highest = 0;
  for (const Game& game : getAllGames()) {
    highest = std::max(highest, game.level);
  }
  return highest;
}

int GameManager::GetDiscoPrizeByLevel(int level) const {
  for (const DiscoballPrize& band : Get<SettingsManager>().GetDiscoballPrizes()) {
    // Both bounds are inclusive and the first matching band wins. Fractions round up, so 2.2 pays
    // 3; a level outside the bands pays 0.
    if (band.from <= level && level <= band.to) return static_cast<int>(std::ceil(band.value));
  }
  return 0;
}

bool GameManager::isNewGameAvailable(const Userdata& userData) const {
  return Get<DataManager>().GetAvailableGameProgression(userData).has_value();
}

std::optional<Game> GameManager::claimNewGame(const Userdata& userData) {
  const auto rung = Get<DataManager>().GetAvailableGameProgression(userData);
  if (!rung || rung->games.empty()) return std::nullopt;
  const int gameId = rung->games.front();
  // Set before the deal below, which uses up the first of the two forced deals.
  _forceNextGameID = gameId;
  _nextGameAmount = kDealsOfNewGame;
  AddToUserGames(gameId);
  SetNewGameProgress();
  CreateNextGameData();
  // Read after the deal, which may have changed this row's fail count and level.
  return getGameById(gameId);
}

void GameManager::AddToUserGames(int game_id) {
  std::vector<int> available = AvailableGameIds();
  available.push_back(game_id);
  SaveJson(*this, flow_keys::kAvailableGames, available);
}

void GameManager::SetNewGameProgress() {
  const std::vector<CardProgression>& ladder = Get<SettingsManager>().GetCardProgression();
  const int discoballs = Get<DataManager>().UserData().discoballs;
  // Relies on the ladder rising by completed_amount, as the rung before the first unreached one is
  // taken for the last reached.
  const auto next = std::ranges::find_if(
      ladder, [&](const CardProgression& rung) { return rung.completed_amount > discoballs; });
  if (next == ladder.end()) {
    _gameProgression = {.max = kUnreachableProgress};
    ShowGameProgressSlider = false;
    return;
  }
  // With rungs at 50 and 120 and 80 discoballs, previous is 50, current 30 and max 70. Below the
  // first rung the base is 0.
  const int reached = next == ladder.begin() ? 0 : std::max(std::prev(next)->completed_amount, 0);
  _gameProgression = {.previous = reached,
                      .current = discoballs - reached,
                      .max = next->completed_amount - reached};
}

}  // namespace mm
