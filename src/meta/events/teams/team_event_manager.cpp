/*
 * Runs the team event scene by switching between its panels. SetTeamEventData must come first: it
 * stores the event and picks the opening panel from the chosen team, the connection and the time
 * left. After that the panels call back into this class when a team is picked, a column or the
 * poster is tapped, or the scene is closed. The stored event is shared by these handlers, and a
 * successful pick replaces it with the backend's answer.
 */
#include "meta/events/teams/team_event_manager.h"

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/events/teams/team_event_boards.h"
#include "meta/events/teams/team_event_team_leaderboard.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {

// The id is a position in the list, not the teamId field of the entry. The result points into the
// tournament, so it holds only while that list lives unchanged. No team data, no id or an id out
// of range gives null.
const TeamObject* TeamOf(const Tournament& tournament, std::optional<int> teamId) {
  if (!tournament.teams || !teamId) return nullptr;
  const std::vector<TeamObject>& teams = tournament.teams->allTeams;
  return *teamId >= 0 && *teamId < static_cast<int>(teams.size()) ? &teams[*teamId] : nullptr;
}

void TeamEventManager::Build() {
  kit::NightBackdrop(Root());
  pickATeam = Root().Add<TeamEventPickTeam>();
  mainLeaderboard = Root().Add<TeamEventMainLeaderboard>();
  teamLeaderboard = Root().Add<TeamEventTeamLeaderboard>();
  info = kit::Fill(Root(), "TeamEventInfo");
  kit::Dimmer(*info);
  bigPoster = kit::Picture(*info, Sprite(), {.width = 900, .height = 1200});
  kit::CloseButton(*bigPoster, {.anchor = Anchor::TopRight, .at = {-20, -20}}).OnClick([this] {
    CloseBigPoster();
  });
  kit::CloseButton(Root(),
                   {.name = "CloseTeamEvent", .anchor = Anchor::TopRight, .at = {-70, -120}})
      .OnClick([this] { CloseButtonPressed(); });
  // The back action takes the same path as the button, including the step from a team's members to
  // the board.
  SetBackAction([this] { CloseButtonPressed(); });
  // Nothing shows until SetTeamEventData chooses a panel.
  for (Node* panel :
       {static_cast<Node*>(pickATeam.Get()), static_cast<Node*>(mainLeaderboard.Get()),
        static_cast<Node*>(teamLeaderboard.Get()), info.Get()}) {
    panel->SetActive(false);
  }
  Get<SFXManager>().PlayEffect("kit/popup_open");
}

void TeamEventManager::SetTeamEventData(const TournamentPtr& tournament) {
  // Closing all panels first lets the method be called again on an open scene.
  pickATeam->ClosePickTeam();
  mainLeaderboard->CloseMainLeaderboard();
  teamLeaderboard->CloseTeamLeaderboard();
  info->SetActive(false);
  _teamEvent = tournament;
  bigPoster->SetSprite(
      Get<AssetDownloader>().GetAssetFromResources(tournament->assets.BigPoster, true));
  if (!tournament->teams || !tournament->teams->selectedTeam) {
    // The choice is sent to the backend, so the picker opens only with a connection.
    if (Http().IsReachable()) return pickATeam->OpenPickTeam(tournament, Size().y);
    Find<MainSceneManager>()->popupsManager->ShowPopup("GenericOfflinePopupScene",
                                                       {this, [this] { CloseButtonPressed(); }});
  }
  if (tournament->duration_left <= 0) {
    const std::optional<int> chosen =
        tournament->teams ? tournament->teams->selectedTeam : std::nullopt;
    // TeamOf gives null for an empty choice, so the dereference is reached only with a valid id.
    if (TeamOf(*tournament, chosen)) teamLeaderboard->OpenTeamLeaderboard(tournament, *chosen);
    return;
  }
  mainLeaderboard->OpenMainLeaderboard();
  mainLeaderboard->SetMainLeaderboardData(tournament);
}

// A choice that the backend does not take leaves the player on the picker, to choose again.
Task<> TeamEventManager::TeamPicked(int teamId) {
  const int id = _teamEvent->tournament_id;
  const TournamentPtr chosen =
      co_await Get<DataManager>().tournamentInstance->SelectTeam(id, teamId);
  if (!chosen) {
    pickATeam->EnableButtons();
    co_return;
  }
  // Stored before the board is filled, because later taps on the columns look up their team in
  // this event.
  _teamEvent = chosen;
  pickATeam->ClosePickTeam();
  mainLeaderboard->OpenMainLeaderboard();
  mainLeaderboard->SetMainLeaderboardData(_teamEvent);
  Find<HomeManager>()->homeTournamentsManager->UpdateTournamentsData(false, false);
}

void TeamEventManager::OpenTeamLeaderboard(int teamId) {
  // Checked before the board closes, so a bad id leaves the board on screen.
  if (!TeamOf(*_teamEvent, teamId)) return;
  mainLeaderboard->CloseMainLeaderboard();
  teamLeaderboard->OpenTeamLeaderboard(_teamEvent, teamId);
}

void TeamEventManager::CloseButtonPressed() {
  // In a running event the first press leads from the members back to the board, and the next one
  // closes the scene. A finished event opened straight on the members, so one press closes it.
  if (teamLeaderboard->IsActiveSelf() && _teamEvent && _teamEvent->duration_left > 0) {
    teamLeaderboard->CloseTeamLeaderboard();
    mainLeaderboard->OpenMainLeaderboard();
    return;
  }
  CloseScene();
}

Task<> TeamEventManager::CloseScene() {
  Find<HomeManager>()->IsHomePopupsOpen = false;
  // The scene is hidden only once the closing animation has ended, which would otherwise be cut
  // off.
  co_await kit::PopOut(Root());
  Find<HomeInteractorsManager>()->HidePopup("TeamEventScene");
}

void TeamEventManager::OpenBigPoster() {
  Get<SFXManager>().PlayGenericTap();
  info->SetActive(true);
  kit::PopIn(*bigPoster);
}

void TeamEventManager::CloseBigPoster() { info->SetActive(false); }

}  // namespace mm
