/*
 * Carries a level from its start to its result. StartGame completes the card, notes the time and
 * makes LevelsServices forget the level before; EndLevel updates the game's row, credits a win or
 * counts a loss, and reports to the data hub, the analytics and LevelEndListener. A win goes
 * through CreditWin, which pays, looks after booster unlocks and deals the next card, while a loss
 * deals nothing here. _failLevelCounter sets the price of playing on until the next deal resets
 * it, and _playId goes along with the difficulty and reward lookups.
 */
#include <algorithm>

#include "core/analytics/event_bodies.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/settings_manager.h"
#include "hosting/flow/boosters.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/level_end_listener.h"
#include "hosting/flow/levels_services.h"
#include "platform/clock.h"
#include "platform/saturation.h"

namespace mm {
namespace {

constexpr int kDoubleRewards = 2;
constexpr int kKeepLevel = -1;

}  // namespace

GAME_MODE GameManager::CurrentGameMode() const {
  return _isInDailyChallenge ? GAME_MODE::DC : GAME_MODE::REGULAR;
}

GameCard GameManager::StartGame(const CardDto& card, bool isCardsUnlimited) {
  _gameCard.cardDto = card;
  _gameCard.gameMode = CurrentGameMode();
  // The test keeps a rule that is off at -1 from being switched on by counting. From 0, the first
  // start gives 1, the value from which a lost game is dealt again.
  if (_failLevelDoOver >= 0) SetFailLevelDoOver(_failLevelDoOver + 1);
  _levelStartTime = Clock().Now();
  _levelsServices->ForgetCurrentLevel();
  Get<DataManager>().InvokeGameLevelStart(_gameCard);

  auto& analytics = Get<IWexaAnalytics>();
  analytics.AddEventToStack(EVENT_TYPE::START_LEVEL, ToJson(_gameCard), true);
  // A round on unlimited cards spends none, so no transaction is recorded for it.
  if (!isCardsUnlimited) {
    analytics.AddTransactionEvent(TRANSACTION_TYPE::GAME_STARTED, CURRENCY_TYPE::CARD, -1,
                                  SOURCE_TYPE::GAME_ID, _gameCard.game.game_id, true);
  }
  return _gameCard;
}

std::optional<Game> GameManager::ForceStartGame(int gameId, int requierdLevel) {
  _failLevelCounter = 0;
  _levelStartTime = Clock().Now();
  _levelsServices->ForgetCurrentLevel();
  if (requierdLevel == kKeepLevel) return getGameById(gameId);
  // Writes the level into the stored row, so it holds beyond this round. An unknown id gives
  // nothing.
  return EditGame(gameId, [&](Game& row) { row.level = requierdLevel; });
}

void GameManager::StartSocialBattle() {
  _failLevelCounter = 0;
  _levelsServices->ForgetCurrentLevel();
}

int GameManager::GetLevelTimeSeconds() const {
  return _levelStartTime ? static_cast<int>(Clock().Now() - *_levelStartTime) : 0;
}

void GameManager::EndLevel(int gameID, int /*sceneID*/, bool isSuccessful, int cardType,
                           int gldLevel, int movesLeft) {
  const int time = GetLevelTimeSeconds();
  // The reports below need the level that was played, not the raised one. This also has to precede
  // CreditWin, whose deal may pick the same game and would put the old level on the new card.
  const int level = UpdateGameLevel(gameID, isSuccessful);
  Credited credited;
  if (isSuccessful) {
    credited = CreditWin(gameID, cardType, gldLevel);
  } else {
    Get<LevelEndListener>().OnLevelLost(gameID, cardType);
    ++_failLevelCounter;
  }
  UpdateFansOnboarding();

  Get<DataManager>().InvokeGameLevelEnd(isSuccessful, gameID, level, cardType, credited.discoballs,
                                        static_cast<int>(CurrentGameMode()));
  AddEndLevelEvent({.time = time,
                    .level = level,
                    .game_id = gameID,
                    .card_type = cardType,
                    .is_success = isSuccessful,
                    .cash_reward = credited.cards,
                    .moves_left = movesLeft,
                    .gld_level = gldLevel,
                    .game_mode = CurrentGameMode()},
                   credited);
  Get<LevelEndListener>().OnLevelRecorded(isSuccessful);
}

// Returns the level that was played.
int GameManager::UpdateGameLevel(int gameID, bool isSuccessful) {
  int played = 0;
  // Without a stored row the edit doesn't run and the result is 0.
  EditGame(gameID, [&](Game& row) {
    played = row.level;
    if (!isSuccessful) return;
    row.level = SaturatedSum(row.level, 1);
    // Restarts the count of deals without a win that SkipLevelLogic keeps.
    row.fail_counter = 0;
  });
  return played;
}

LevelReward GameManager::GetLevelReward(int gameId, int gldLevel, int cardType) {
  auto& hub = Get<DataManager>();
  const std::optional<CardDto> card = hub.getCardByType(cardType);
  // Worked out anew at each call, so a double-rewards timer that ends between two calls changes
  // the answer. A card type that isn't found counts with a factor of 1.
  return {
      .difficultyMultiplier = GetMultiplierValueByLevelDifficulty(gameId, gldLevel),
      .cardFactor = card ? card->factor : 1,
      .timerMultiplier = hub.rewardTimersManager->IsDoubleRewardsMultiplier() ? kDoubleRewards : 1};
}

GameManager::Credited GameManager::CreditWin(int gameID, int cardType, int gldLevel) {
  auto& hub = Get<DataManager>();
  const LevelReward reward = _lastCreditedReward = GetLevelReward(gameID, gldLevel, cardType);
  const bool isVip = Get<DataModeManager>().GetCurrentMode() == PlatformMode::VIP;
  // A VIP win pays the same discoballs as a regular one, but no stars.
  const Credited credited{.stars = isVip ? 0 : reward.Amount(),
                          .discoballs = reward.Amount(),
                          .cards = hub.IsPlayedUnlimitedCard() ? 0 : 1};
  if (!isVip) hub.addStars(credited.stars);
  hub.addDiscoballs(credited.discoballs);
  if (credited.cards > 0) hub.addCard(CARD_TYPE::REGULAR, credited.cards);

  // From a current of 30, a win of 6 gives previous 30 and current 36. Nothing caps current at max
  // here; SetNewGameProgress recomputes all three.
  _gameProgression.previous = _gameProgression.current;
  _gameProgression.current = SaturatedSum(_gameProgression.current, credited.discoballs);
  // Needs the discoballs added above, which it compares with the unlock thresholds, and has to
  // precede the deal below, which can then take up the showcase game.
  HandleBoosterOnboarding();
  // Has to precede the deal too: a failed id left in place would be dealt again while do-overs
  // count, and kept out of the draw otherwise.
  ResetFailedGameId();
  hub.getLeaderboardData();
  // The VIP dice, which stand in for the stars, are paid from the last number.
  Get<LevelEndListener>().OnLevelWon(gameID, cardType, credited.discoballs, reward.Amount());
  // Comes after the listener, because from here on _gameCard holds the next game and no longer the
  // won one.
  CreateNextGameData();
  return credited;
}

void GameManager::ResetFailedGameId() {
  SetFailedGameId(kNoGame);
  // Leaves -1 alone, so a win doesn't switch the rule on.
  if (_failLevelDoOver > 0) SetFailLevelDoOver(0);
}

void GameManager::UpdateFansOnboarding() { Get<LevelEndListener>().OnLevelCredited(); }

void GameManager::AddEndLevelEvent(LevelEndBody body, const Credited& credited) {
  auto& analytics = Get<IWexaAnalytics>();
  const auto record = [&](CURRENCY_TYPE currency, int amount) {
    // Skips what wasn't paid: everything after a loss, the stars of a VIP win, the card after an
    // unlimited one.
    if (amount <= 0) return;
    analytics.AddTransactionEvent(TRANSACTION_TYPE::GAME_COMPLETE, currency, amount,
                                  SOURCE_TYPE::GAME_ID, body.game_id, false);
  };
  record(CURRENCY_TYPE::CARD, credited.cards);
  record(CURRENCY_TYPE::STAR, credited.stars);

  body.boosters = Get<Boosters>().GetUserBoostersData();
  // Read after CreditWin, so the amounts include a card just won.
  body.user_cards = UserCards::UserCardsToAmountDto(Get<DataManager>().GetUserCards());
  analytics.AddEventToStack(EVENT_TYPE::END_LEVEL, ToJson(body), true);
}

void GameManager::OnQuitLevel(int gameID, int level, int cardType) {
  // Deals before the loss is reported, so _gameCard is already the next one when the listeners
  // run. The deal also resets _failLevelCounter, and quitting doesn't raise it.
  CreateNextGameData();
  Get<DataManager>().InvokeGameLevelEnd(false, gameID, level, cardType, 0,
                                        static_cast<int>(GAME_MODE::REGULAR));
  Get<LevelEndListener>().OnLevelLost(gameID, cardType);
  Get<LevelEndListener>().OnLevelRecorded(false);
}

int GameManager::GetPlayOnCost() const {
  const std::vector<int>& costs = Get<SettingsManager>().GetUserSettings().reviveCosts;
  // Must return before the clamp, whose upper bound of 0 would lie below its lower bound of 1.
  if (costs.empty()) return 0;
  // With costs of 100, 200 and 400, no loss or one costs 100, two cost 200, and three or more cost
  // 400.
  return costs[std::clamp(_failLevelCounter, 1, static_cast<int>(costs.size())) - 1];
}

void GameManager::PlayOnLevel(int game_id, bool reviveOnSecondScreen) {
  const int cost = GetPlayOnCost();
  auto& hub = Get<DataManager>();
  hub.addCash(-cost);
  hub.InvokeGameLevelPlayOn(_playId);
  const auto type =
      reviveOnSecondScreen ? TRANSACTION_TYPE::PLAY_ON_SECOND_SCREEN : TRANSACTION_TYPE::PLAY_ON;
  Get<IWexaAnalytics>().AddTransactionEvent(type, CURRENCY_TYPE::CASH, -cost, SOURCE_TYPE::GAME_ID,
                                            game_id, true);
}

void GameManager::PlayOnLevelFromAd(int /*gameId*/) {
  // Plays on without charging cash or recording a transaction.
  Get<DataManager>().InvokeGameLevelPlayOn(_playId);
}

int GameManager::GetCashRewardAmountForLevel(int scene_id, int gameId, int gldLevel) {
  return Get<DataManager>().GetSceneRewardBase(scene_id) *
         GetMultiplierValueByLevelDifficulty(gameId, gldLevel);
}

LEVEL_DIFFICULTY GameManager::GetCurrentLevelDifficulty(int gameId, int gldLevel, bool backdoor) {
  // The raised id stays for later lookups and play-on notices, not just for this call.
  if (backdoor) ++_playId;
  return _levelsServices->GetCurrentLevelDifficulty(gameId, gldLevel, _playId);
}

int GameManager::GetMultiplierValueByLevelDifficulty(int gameId, int level) {
  return _levelsServices->GetLevelDifficultyRewardAmount(gameId, level, _playId);
}

}  // namespace mm
