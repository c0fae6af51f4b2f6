#include "core/data/data_manager.h"
#include "home/screen/home_manager.h"
#include "kit/sort_orders.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

constexpr char kPreviewName[] = "PartyPreview";

// Shows a party over everything else, in place of the one shown before.
void PreviewParty(Harness& harness, const Arguments& arguments) {
  if (Node* previous = harness.Stage().FindByName(kPreviewName)) previous->Destroy();
  auto& party = harness.Stage().Add<Party>(arguments.Integer(0));
  if (party.PartyGamesPortBg().empty()) throw DriveError("that party is not on the device");
  party.SetName(kPreviewName);
  party.SetSortOrder(kit::Order::System);
  if (arguments.Count() > 1) party.ActivateAllTasks(arguments.Integer(1));
  harness.Step();
}

void GiveStars(Harness& harness, int stars) {
  harness.Get<DataManager>().addStars(stars);
  if (const auto home = harness.Find<HomeManager>()) {
    home->RefreshAllBalances();
    home->homeTasksManager->AdjustNumOfAvailableTasks();
  }
}

void ReachParty(DataManager& data, int partyId) {
  data.Get<SceneDataManager>().RemoveVipBreakTillSceneId(partyId);
  for (int id = data.UserData().current_scene; id < partyId; ++id) {
    data.ForceBuildAll(id);
    data.unlockNextScene();
    if (data.UserData().current_scene == id) throw DriveError("the next party is not open");
  }
}

}  // namespace

void DefinePartyCommands(Script& script, Harness& harness) {
  // party ID [LOOK]: empty, or with every task built in that look (0 to 2).
  script.Define("party",
                [&harness](const Arguments& arguments) { PreviewParty(harness, arguments); });
  // reach-party ID: finishes the parties before it, in the saved game only; restart to see it.
  script.Define("reach-party", [&harness](const Arguments& arguments) {
    ReachParty(harness.Get<DataManager>(), arguments.Integer(0));
  });
  // stars AMOUNT: as if they had been won.
  script.Define("stars", [&harness](const Arguments& arguments) {
    GiveStars(harness, arguments.Integer(0));
  });
}

}  // namespace mm
