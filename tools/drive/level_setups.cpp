#include "tools/drive/level_setups.h"

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/platform_games.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "tools/drive/harness.h"

namespace mm {

void SkipAheadTo(Harness& harness, int discoballs) {
  auto& hub = harness.Get<DataManager>();
  ProgressionManager& progression = *hub.progressionManager;
  hub.setDiscoballs(discoballs);
  progression.LoadNewDataForFeature(&hub.UserData());
  for (const ProgressionLevel& row : std::vector(progression.ProgressionTable())) {
    if (!row.HasFeature()) continue;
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
  const SocialUser opponent = hub.friendsManager->requestsList().front();
  hub.friendsManager->AcceptFriendRequest(opponent.userId);
  const auto battle = hub.battleManager->StartGameBattle(opponent.userId, gameId);
  harness.Get<PlatformGames>().PlayFriendChallengeGame(battle->game, hub.UserData(), opponent,
                                                       battle);
}

}  // namespace mm
