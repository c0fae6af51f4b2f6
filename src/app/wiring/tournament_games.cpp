/*
 * Connects the tournament manager's intro click event to the game manager.
 */
#include "app/wiring/tournament_games.h"

#include "engine/scene/node.h"
#include "hosting/flow/game_manager.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {

void TournamentGames::AddTournamentListeners() {
  auto& introClicked = _stage.Get<TournamentManager>().HandleTournamentIntroClicked;
  GameManager& games = _stage.Get<GameManager>();
  // Dropping the earlier subscription first keeps repeated calls from handling one click twice.
  introClicked.Unsubscribe(games);
  introClicked.Subscribe(games, &GameManager::OnTournamentIntroClicked);
}

}  // namespace mm
