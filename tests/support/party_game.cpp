/*
 * Drives the whole app through the steps of a party: it first edits the saved party so that a late
 * step is due, then taps through the screens like a player. The tapping loop checks its condition,
 * taps at most one thing that leads on, waits half a second and looks again.
 */
#include "tests/support/party_game.h"

#include "engine/input/input_router.h"
#include "engine/ui/button.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr float kLookSeconds = 0.5f;
constexpr int kMostLooks = 400;
constexpr int kRestingLooks = 6;

}  // namespace

// For party 3 this builds and passes parties 1 and 2 in turn, then restarts the app on the result.
void PartyGame::StartInParty(int partyId) {
  if (partyId > 1) Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::CLEAR_FANS_ONBOARDING);
  StartOnHome(*this);
  if (partyId == 1) return;
  for (int id = 1; id < partyId; ++id) {
    Hub().ForceBuildAll(id);
    Hub().unlockNextScene();
  }
  Restart();
  ASSERT_TRUE(UntilHomeIsFree(*this));
}

void PartyGame::EditParty(int partyId, const std::function<void(UserScene&)>& edit) {
  std::vector<UserScene> scenes = Rules().getUserScenes();
  edit(scenes[partyId - 1]);
  Rules().SetUserScene(scenes);
}

// For task 3, tasks 1 and 2 become built, the stars are set to its price, and the last tap goes to
// `Build3`.
void PartyGame::BuyTask(int taskOrder) {
  EditParty(User().current_scene, [&](UserScene& party) {
    for (int order = 1; order < taskOrder; ++order)
      party.FindTask(order)->status = TASK_STATUS::BUILT;
    Hub().setStars(party.FindTask(taskOrder)->price);
  });
  Tap("TasksButton");
  Wait(1.5f);
  Tap("Build" + std::to_string(taskOrder));
}

void PartyGame::BuyLastTask() {
  BuyTask(Rules().getTasksProgressBySceneId(User().current_scene).total);
}

bool PartyGame::TapOnward() {
  for (const char* name : {"Hand", "ClaimGiftButton", "ClaimDeck", "ConfirmButton", "InviteButton",
                           "NextButton", "CollectFans", "\"Continue\"", "\"Got it!\""}) {
    for (const Node* target : VisibleTargets(Stage(), name)) {
      const Vec2 point = target->GlobalBounds().Center();
      // The hit test skips a target that something else covers or whose button is disabled; the
      // target may be a label inside the button.
      const auto* button = dynamic_cast<const Button*>(Application().Input().NodeAt(point));
      if (!button || !button->IsInteractable() || !target->IsInside(*button)) continue;
      Tap(point);
      return true;
    }
  }
  return false;
}

// Gives up after 400 looks of 0.5 s, so 200 s of game time. The condition runs once per look,
// before the tap, so it may keep a count.
bool PartyGame::GoOnUntil(const std::function<bool()>& condition) {
  for (int look = 0; look < kMostLooks; ++look) {
    if (condition()) return true;
    TapOnward();
    Wait(kLookSeconds);
  }
  ADD_FAILURE() << "No way on from:\n" << Tree();
  return false;
}

bool PartyGame::GoOnUntilHomeRests() {
  int restingLooks = 0;
  return GoOnUntil([&] {
    const bool isResting = IsHomeFree(*this) && Sees("FansButton") && !Sees("StartPartyPanel");
    // One look at a busy home starts the count again, so the six looks must follow each other.
    restingLooks = isResting ? restingLooks + 1 : 0;
    return restingLooks >= kRestingLooks;
  });
}

}  // namespace mm
