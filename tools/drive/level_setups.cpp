/*
 * Puts the player's data and the managers into states that would otherwise take long play to
 * reach. Nothing here taps the screen: the functions call the managers directly. The two battle
 * functions both rest on the friends lists: OpenBattle turns a waiting request into a friend, and
 * EndBattle needs a friend to name as the opponent.
 */
#include "tools/drive/level_setups.h"

#include <algorithm>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/platform_games.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "tools/drive/harness.h"

namespace mm {

void SkipAheadTo(Harness& harness, int discoballs, const std::vector<int>& toIntroduce) {
  auto& hub = harness.Get<DataManager>();
  ProgressionManager& progression = *hub.progressionManager;
  hub.setDiscoballs(discoballs);
  // Comes after the balls are set, so that the progression loads from user data that has the new
  // count.
  progression.LoadNewDataForFeature(&hub.UserData());
  // The loop runs over a copy of the table, so it stays valid even if SetOnBoardingComplete
  // changes the original.
  for (const ProgressionLevel& row : std::vector(progression.ProgressionTable())) {
    // Rows without a feature have nothing to complete. With toIntroduce {5}, the row that unlocks
    // feature 5 is passed over and keeps its introduction, while the other features are marked as
    // done.
    if (!row.HasFeature() ||
        std::ranges::find(toIntroduce, row.unlockFeatureId) != toIntroduce.end())
      continue;
    progression.SetOnBoardingComplete(static_cast<FEATURES>(row.unlockFeatureId));
  }
}

void DealLevel(Harness& harness, int gameId, int level) {
  auto& games = harness.Get<GameManager>();
  games.ForceStartGame(gameId, level);
  games.OnTournamentIntroClicked({gameId});
}

void OpenBattle(Harness& harness, int gameId) {
  auto& hub = harness.Get<DataManager>();
  if (hub.friendsManager->requestsList().empty()) throw DriveError("nobody asks to be a friend");
  // A copy, because the opponent is still needed after the request is accepted, which may take the
  // entry off the list.
  const SocialUser opponent = hub.friendsManager->requestsList().front();
  hub.friendsManager->AcceptFriendRequest(opponent.userId);
  const auto battle = hub.battleManager->StartGameBattle(opponent.userId, gameId);
  harness.Get<PlatformGames>().PlayFriendChallengeGame(battle->game, hub.UserData(), opponent,
                                                       battle);
}

void EndBattle(Harness& harness, bool won) {
  // One id for each outcome, so that a lost battle can follow a won one that was collected.
  const int battleId = won ? 9001 : 9002;
  constexpr int kLastRound = 3;
  constexpr int kPrize = 12;
  auto& hub = harness.Get<DataManager>();
  // Checked first because front() on an empty list is undefined; the same goes for the games
  // below.
  if (hub.friendsManager->friendsList().empty()) throw DriveError("the player has no friend");
  const auto& games = hub.GetAvailableUserGames();
  if (games.empty()) throw DriveError("no game is open for battles");
  // The two results mirror each other: a win for the player is reported with LOSE for the
  // opponent, and the reverse.
  const BATTLE_RESULT mine = won ? BATTLE_RESULT::WIN : BATTLE_RESULT::LOSE;
  const BATTLE_RESULT theirs = won ? BATTLE_RESULT::LOSE : BATTLE_RESULT::WIN;
  hub.battleManager->UpdateBattleListOnResponse(
      {RunningBattleDto{.battleId = battleId,
                        .opponentId = hub.friendsManager->friendsList().front().userId,
                        .opponentResult = theirs,
                        .userResult = mine,
                        .gameId = games.front().game_id,
                        .battleLevel = 1,
                        .currentRound = kLastRound,
                        .rewardAmount = kPrize,
                        .isCompleted = true,
                        .isInitiator = true}});
  // Follows the list update, so that whatever reacts to it finds the finished battle already
  // there.
  hub.InvokeFriendZoneUpdate({true, false, false});
}

}  // namespace mm
