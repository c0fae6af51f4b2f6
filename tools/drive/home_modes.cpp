#include "tools/drive/home_modes.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/i_board_service.h"
#include "core/data/logic_services.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/vip_board/popups/popups_service.h"
#include "tools/drive/harness.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

void FetchVipWeek(Harness& harness) {
  auto& tournaments = harness.Get<TournamentManager>();
  tournaments.LoadTournamentsForTutorial();
  harness.Wait(2);
  tournaments.StartNewVipAfterPartyComplete();
  if (!harness.WaitFor([&] { return harness.Get<DataModeManager>().VipAvailable(); })) {
    throw DriveError("there is no VIP week, or no lounge");
  }
}

PlatformMode ModeNamed(const std::string& name) {
  if (name == "parties") return PlatformMode::Parties;
  if (name == "vip") return PlatformMode::VIP;
  if (name == "stars") return PlatformMode::Stars;
  throw DriveError("no such mode: " + name);
}

// Ends the VIP week in that place, as the server would at its end, and keeps the league going
// afterwards, as it does once the parties have run out.
void EndVipWeek(Harness& harness, int place) {
  const TournamentPtr week = harness.Get<TournamentManager>().GetVipTournament();
  if (!week) throw DriveError("there is no VIP week");
  auto& parties = harness.Get<SceneDataManager>();
  std::vector<UserScene> scenes = parties.getUserScenes();
  for (UserScene& scene : scenes) {
    if (scene.sceneID > harness.Get<DataManager>().UserData().current_scene) scene.vipBreak = 7;
  }
  parties.SetUserScene(scenes);
  week->status = TOURNAMENT_STATUS::FINISHED;
  week->rank = place;
  HomeManager& home = *harness.Find<HomeManager>();
  home.OnPlaySession();
  home.OnGameQuit();
}

}  // namespace

void SwitchHomeMode(Harness& harness, PlatformMode mode) {
  if (mode == PlatformMode::VIP) FetchVipWeek(harness);
  harness.Prefs().SetInt("platform_mode_status", static_cast<int>(mode));
  harness.Get<DataModeManager>().Load();
  // As the data hub does when it starts in VIP mode.
  harness.Get<LogicServices>().StartVipBoard();
  harness.Find<PlatformModeManager>()->ChangeCurrentModeAndAdjustPlatform(
      PlatformModeManager::kDataMode);
}

void DefineModeCommand(Script& script, Harness& harness) {
  script.Define("mode", [&harness](const Arguments& arguments) {
    SwitchHomeMode(harness, ModeNamed(arguments.Word(0)));
  });
  // The VIP board's popups that no control of the board opens.
  script.Define("board-popup", [&harness](const Arguments& arguments) {
    const Ref<PopupsService> popups = harness.Find<PopupsService>();
    if (!popups) throw DriveError("the VIP board is not open");
    popups->OnPop(arguments.Word(0));
  });
  // Forces the face of the next roll, as the debug options do.
  script.Define("board-roll", [&harness](const Arguments& arguments) {
    const Ref<IBoardService> board = harness.Get<DataManager>().boardService;
    if (!board) throw DriveError("the VIP board has not started");
    board->SetNextRollNumber(arguments.Integer(0));
  });
  script.Define("vip-week-end", [&harness](const Arguments& arguments) {
    EndVipWeek(harness, arguments.Integer(0));
  });
}

}  // namespace mm
