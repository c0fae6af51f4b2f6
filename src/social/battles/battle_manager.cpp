/*
 * Runs battles against friends from challenge to prize. A battle waits in battlesList, moves to
 * runningBattles while its level is played, and leaves that list when the round is won, quit or
 * settled at start-up. HandleRoundComplete decides whether the battle is over and queues the round
 * for the server, whose reports refill battlesList. StartGameBattle pauses the action queue, so a
 * path that finishes a round in play has to resume it. State changes are saved as they happen,
 * because the next start picks up from storage.
 */
#include "social/battles/battle_manager.h"

#include <algorithm>

#include "core/analytics/event_bodies.h"
#include "core/analytics/wexa_analytics.h"
#include "core/boot/game_scenes.h"
#include "core/data/data_manager.h"
#include "core/settings/game_card.h"
#include "core/settings/settings_manager.h"
#include "core/settings/social_settings.h"
#include "hosting/flow/boosters.h"
#include "hosting/flow/game_manager.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "social/friends/friends_manager.h"
#include "social/queue/action_queue_manager.h"

namespace mm {
namespace {

// Returns the first battle that passes the test, or null. The result shares ownership, so a caller
// can erase the battle from its list and go on using it.
template <typename Test>
std::shared_ptr<RunningBattle> FindBattle(const BattleList& battles, Test test) {
  const auto found =
      std::ranges::find_if(battles, [&](const auto& battle) { return test(*battle); });
  return found == battles.end() ? nullptr : *found;
}

std::shared_ptr<RunningBattle> BattleAgainst(const BattleList& battles, int opponentId) {
  return FindBattle(battles,
                    [&](const RunningBattle& battle) { return battle.opponentId == opponentId; });
}

// Only the first level is drawn here; those of later rounds come from the server.
int CalculateBattleLevel(const SocialSettings& settings, const Game& game, Random& random) {
  // A draw that hits a tutorial level moves up by one: with a tutorial at 4, a draw of 4 becomes
  // 5.
  const int level = random.Range(settings.firstRoundMin, settings.firstRoundMax);
  return Has(game.tutorialLevels, level) ? level + 1 : level;
}

void KeepLoadable(std::vector<Game>& games, const Object& context) {
  std::erase_if(games, [&](const Game& game) { return !CanLoadGame(context, game.game_id); });
}

}  // namespace

void BattleManager::OnCreate() {
  // Leftover rounds can be settled once LoadState has restored them, along with the day's
  // allowance that HandleRoundComplete puts into its report.
  LoadState();
  DataManager& hub = Get<DataManager>();
  hub.HandleNextDayTimerEnded.Subscribe(*this, &BattleManager::OnNextDayEnded);
  hub.OnFriendStateChanged.Subscribe(*this, &BattleManager::HandleFriendStateChanged);
  ResolveRunningBattles();
}

void BattleManager::LoadState() {
  const SocialSettings& settings = Get<SettingsManager>().GetSocialSettings();
  if (const auto stored = _storage.Load()) {
    _battleSystem = BattleSystem::DtoToBattleSystem(*stored, Get<DataManager>());
  } else {
    _battleSystem.SetData(settings);
  }
  // Renews the allowance if the day changed while the app was closed. SetData leaves startDate
  // alone, so a fresh state gets its day here.
  _battleSystem.UpdateTicketsAmounts(settings, Clock().Today());
}

void BattleManager::Clear() {
  _storage.DeleteData();
  LoadState();
}

std::shared_ptr<RunningBattle> BattleManager::StartGameBattle(int opponentId, int gameId) {
  DataManager& hub = Get<DataManager>();
  if (!hub.friendsManager->GetFriendByUserId(opponentId)) return nullptr;
  // An open battle with this friend is taken up again without a charge, and gameId is then
  // ignored. Completed ones are passed over, so a prize still to be collected does not block a new
  // challenge.
  auto battle = FindBattle(battlesList(), [&](const RunningBattle& listed) {
    return listed.opponentId == opponentId && !listed.isCompleted;
  });
  if (battle) {
    std::erase(_battleSystem.battlesList, battle);
  } else if (const std::optional<Game> game = RunningBattle::PlayableGame(gameId, hub)) {
    // Charged after the game has proved playable, so a refused start costs nothing.
    battle = CreateBattle(opponentId, *game);
    ChargeBattleEntry(opponentId);
  } else {
    return nullptr;
  }
  // Queued actions wait while the round is played; a win in EndGameBattle or a call to QuitGame
  // resumes them.
  Get<ActionQueueManager>().Pause();
  _battleSystem.runningBattles.push_back(battle);
  _roundStartTime = Clock().Now();
  hub.StartSocialBattle();
  // Saved as running, so that ResolveRunningBattles finds the round if the app ends during the
  // level.
  Save();
  // The start event sends battle.game, so its level has to be set first.
  battle->game.level = battle->battleLevel;
  SendLevelStartEvent(*battle);
  return battle;
}

std::shared_ptr<RunningBattle> BattleManager::CreateBattle(int opponentId, const Game& game) {
  const SocialSettings& settings = Get<SettingsManager>().GetSocialSettings();
  return std::make_shared<RunningBattle>(
      RunningBattle{.opponentId = opponentId,
                    .battleLevel = CalculateBattleLevel(settings, game, Rng()),
                    .rewardAmount = settings.battleInitPrize,
                    .isInitiator = true,
                    .game = game});
}

void BattleManager::ChargeBattleEntry(int opponentId) {
  // A free ticket goes first. Without one the cost is added as negative cash, and analytics get
  // the same signed amount: a cost of 50 gives -50 in both.
  if (_battleSystem.UseBattleTicket()) return;
  Get<DataManager>().addCash(-battleCost());
  _analytics.AddTransactionEvent(TRANSACTION_TYPE::FRIENDZONE, CURRENCY_TYPE::CASH, -battleCost(),
                                 SOURCE_TYPE::USER_ID, opponentId, true);
}

std::shared_ptr<RunningBattle> BattleManager::EndGameBattle(int opponentId, bool isSuccessful,
                                                            int gldLevel, int movesLeft) {
  const auto battle = BattleAgainst(runningBattlesList(), opponentId);
  if (!battle) return nullptr;
  if (isSuccessful) {
    std::erase(_battleSystem.runningBattles, battle);
    battle->SetUserWon();
    HandleRoundComplete(*battle);
    Get<ActionQueueManager>().Resume();
  } else {
    // A failed level stays in runningBattles with the queue still paused: UsePlayOn can revive it,
    // and QuitGame gives it up and reports the loss.
    battle->SetUserLost();
    Get<DataManager>().FailSocialBattle();
  }
  Save();
  SendLevelEndEvent(*battle, isSuccessful, gldLevel, movesLeft);
  return battle;
}

void BattleManager::UsePlayOn(int opponentId, bool reviveOnSecondScreen) {
  const auto battle = BattleAgainst(runningBattlesList(), opponentId);
  if (!battle) return;
  // Takes back the loss that EndGameBattle recorded, before the level goes on.
  battle->SetUserPending();
  Get<GameManager>().PlayOnLevel(battle->game.game_id, reviveOnSecondScreen);
}

void BattleManager::UsePlayOnFromAd(int opponentId) {
  const auto battle = BattleAgainst(runningBattlesList(), opponentId);
  if (!battle) return;
  battle->SetUserPending();
  Get<GameManager>().PlayOnLevelFromAd(battle->game.game_id);
}

void BattleManager::QuitGame(int opponentId) {
  // The lost round is queued first, then the queue resumes. It resumes even when no running battle
  // is found, so it cannot stay paused after a quit.
  ResolveFalseChallengeResult(_battleSystem.runningBattles, opponentId);
  Get<ActionQueueManager>().Resume();
}

// The server hears of a declined challenge as a lost round.
void BattleManager::DeclineBattle(int opponentId) {
  ResolveFalseChallengeResult(_battleSystem.battlesList, opponentId);
}

void BattleManager::ResolveFalseChallengeResult(BattleList& battles, int opponentId) {
  const auto battle = BattleAgainst(battles, opponentId);
  if (!battle) return;
  std::erase(battles, battle);
  battle->SetUserLost();
  HandleRoundComplete(*battle);
  Save();
}

// The second mover's result decides a battle, so that side is paid here; the first mover is paid
// on collecting the finished battle.
void BattleManager::HandleRoundComplete(RunningBattle& battle) {
  DataManager& hub = Get<DataManager>();
  // Equal results leave the battle open. If the opponent has WIN and the player LOSE, it completes
  // without a payout here; the other way round, the player gets rewardAmount at once.
  if (!battle.isInitiator && battle.userResult != battle.opponentResult) {
    battle.isCompleted = true;
    if (battle.userResult == BATTLE_RESULT::WIN) hub.addDiscoballs(battle.rewardAmount);
  }
  if (battle.battleId == 0 || !battle.isInitiator) {
    hub.InvokeRunningBattleEnded(battle.opponentId, battle.isCompleted, battle.userResult,
                                 battle.game.game_id);
  }
  battle.tokenBalance = dailyAmount();
  // Without a result from the opponent the player has moved first and opens the round; otherwise
  // this round answers theirs.
  const bool opensRound = battle.opponentResult == BATTLE_RESULT::NOT_PLAYED;
  Get<ActionQueueManager>().AddToQueue(
      opensRound ? SOCIAL_ACTION_TYPE::START_ROUND : SOCIAL_ACTION_TYPE::RESPOND_ROUND,
      RunningBattle::RunningBattleToDto(battle));
}

void BattleManager::CollectPrize(int battleId) {
  const auto battle = FindBattle(
      battlesList(), [&](const RunningBattle& listed) { return listed.battleId == battleId; });
  if (!battle) return;
  // Removed before paying, so a second call for the same id finds nothing and pays nothing. A lost
  // battle is cleared the same way, without the payout.
  std::erase(_battleSystem.battlesList, battle);
  if (battle->userResult == BATTLE_RESULT::WIN) {
    Get<DataManager>().addDiscoballs(battle->rewardAmount);
  }
  Get<ActionQueueManager>().AddToQueue(SOCIAL_ACTION_TYPE::COLLECT_BATTLE_PRIZE,
                                       RunningBattle::RunningBattleToDto(*battle));
  Save();
}

std::vector<Game> BattleManager::GetAvailableGamesList(int discoballs) const {
  const DataManager& hub = Get<DataManager>();
  std::vector<Game> games;
  for (const auto& source :
       {hub.GetAvailableUserGames(), hub.GetAvailableGamesByDiscoballs(discoballs)}) {
    for (const Game& game : source) {
      if (!Has(games, game.game_id, &Game::game_id)) games.push_back(game);
    }
  }
  KeepLoadable(games, hub);
  // Too few loadable games give way to the whole catalogue: with 2 left, getAllGames replaces
  // them. The result can still hold fewer than 3, since the resize below only ever shrinks the
  // list.
  if (std::ssize(games) < BATTLE_GAMES_AMOUNT) {
    games = hub.getAllGames();
    KeepLoadable(games, hub);
  }
  Rng().Shuffle(games);
  games.resize(std::min<size_t>(games.size(), BATTLE_GAMES_AMOUNT));
  return games;
}

bool BattleManager::UpdateBattleListOnResponse(const std::vector<RunningBattleDto>& battles) {
  // Running rounds live in their own list, so a response that arrives during a level leaves that
  // round in place.
  const bool changed = _battleSystem.UpdateCurrentBattleList(
      RunningBattle::DtoListToRunningBattleList(battles, Get<DataManager>()));
  Save();
  return changed;
}

// A round is still running at start-up only when the app ended in its level: it counts as lost.
void BattleManager::ResolveRunningBattles() {
  if (runningBattlesList().empty()) return;
  for (const auto& battle : runningBattlesList()) {
    battle->SetUserLost();
    // A first round that the player opened has not been queued yet, so it is dropped without a
    // report. Later rounds and the opponent's challenges are reported as lost.
    const bool serverNeverSawIt = battle->isInitiator && battle->currentRound == 1;
    if (!serverNeverSawIt) HandleRoundComplete(*battle);
  }
  _battleSystem.ClearRunningBattles();
  Save();
}

void BattleManager::SendLevelStartEvent(const RunningBattle& battle) {
  const GameCard card{.game = battle.game, .gameMode = GAME_MODE::BATTLE};
  _analytics.AddEventToStack(EVENT_TYPE::START_LEVEL, ToJson(card), true);
}

void BattleManager::SendLevelEndEvent(const RunningBattle& battle, bool isSuccessful, int gldLevel,
                                      int movesLeft) {
  // Time counts from StartGameBattle, including any revival in between. The start is not saved, so
  // 0 is sent when no round was started in this run.
  const LevelEndBody body{
      .time = _roundStartTime ? static_cast<int>(Clock().Now() - *_roundStartTime) : 0,
      .level = battle.battleLevel,
      .game_id = battle.game.game_id,
      .card_type = static_cast<int>(CARD_TYPE::REGULAR),
      .is_success = isSuccessful,
      .moves_left = movesLeft,
      .gld_level = gldLevel,
      .game_mode = GAME_MODE::BATTLE,
      .boosters = Get<Boosters>().GetUserBoostersData(),
      .user_cards = UserCards::UserCardsToAmountDto(Get<DataManager>().GetUserCards())};
  _analytics.AddEventToStack(EVENT_TYPE::END_LEVEL, ToJson(body), true);
}

void BattleManager::OnNextDayEnded() {
  _battleSystem.ResetTicketsAmount(Get<SettingsManager>().GetSocialSettings(), Clock().Today());
  Get<DataManager>().InvokeFriendZoneUpdate(OnlySection(kFriendsSection));
  Save();
}

void BattleManager::HandleFriendStateChanged(int userId, FRIEND_STATUS newStatus) {
  if (newStatus == FRIEND_STATUS::NOT_FRIENDS) {
    // Battles in the list go with the friendship, but a round in runningBattles stays and can
    // still be ended.
    std::erase_if(_battleSystem.battlesList,
                  [&](const auto& battle) { return battle->opponentId == userId; });
    Get<DataManager>().InvokeFriendZoneUpdate(OnlySection(kFeedSection));
  }
  Save();
}

void BattleManager::Save() const { _storage.Save(BattleSystem::BattleSystemToDto(_battleSystem)); }

}  // namespace mm
