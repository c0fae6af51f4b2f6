// The order in which the fans screen lists the parties.

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/settings/settings_manager.h"
#include "meta/parties/badges/profile_badge_service.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

// Parties that wait for the player come before those that are merely running.
int Urgency(const FansParty& party) {
  // A higher number is listed sooner. An invitation under way gives -1 and a party that is on
  // gives -2, while a waiting party gives its own status.
  if (party.IsInviting()) return -1;
  if (party.status == FAN_PARTY_STATUS::ON_GOING) return -2;
  return party.status;
}

// A finished scene is placed by its party's rank, any other by its own id. If scenes 1 to 3 are
// finished and have parties, they share places 0 to 2, and scene 4 stays behind them with place 4.
int PlaceOf(const UserScene& scene, const std::vector<FansParty>& byUrgency) {
  const auto party = std::ranges::find(byUrgency, scene.sceneID, &FansParty::scene_id);
  if (!scene.IsFinished() || party == byUrgency.end()) return scene.sceneID;
  return static_cast<int>(party - byUrgency.begin());
}

}  // namespace

std::vector<FansParty> PartyFansManager::OrderPartiesByPriorityStatus() const {
  const bool isFirstPinned = !IsFansOnboardingDone();
  std::vector<FansParty> parties = _fansParties;
  std::ranges::stable_sort(parties, {}, [isFirstPinned](const FansParty& party) {
    const bool isPinned = isFirstPinned && party.scene_id == kFirstPartyId;
    // The smallest tuple comes first: the pinned first party, then the greater urgency, then the
    // shorter time left to invite. The sort is stable, so equal parties keep their stored order.
    return std::tuple(!isPinned, -Urgency(party), party.invite_duration);
  });
  return parties;
}

std::vector<UserScene> PartyFansManager::GetSceneOrder() {
  std::vector<UserScene> scenes = Get<DataManager>().getSceneOrder();
  // The minimum makes this only ever shorten the list; a plain resize could add empty scenes.
  scenes.resize(std::min<size_t>(scenes.size(), SettingsManager::lastPartyPrefabID));
  const int currentId = Prefs().GetInt("current_scene");
  // VIP breaks stay hidden until the player has reached them.
  std::erase_if(scenes, [currentId](const UserScene& scene) {
    return scene.vipBreak >= 1 && scene.sceneID > currentId;
  });
  // Must come before the sorting, which reads the statuses and the time left that this refreshes.
  UpdateAllFansParties();
  // During the onboarding the scenes keep the order of the data manager.
  if (!IsFansOnboardingDone()) return scenes;

  const std::vector<FansParty> byUrgency = OrderPartiesByPriorityStatus();
  std::ranges::stable_sort(scenes, {},
                           [&](const UserScene& scene) { return PlaceOf(scene, byUrgency); });
  return scenes;
}

std::vector<BadgeGroup> PartyFansManager::GetScenesOrderedByBadges() {
  const std::vector<UserScene> scenes = GetSceneOrder();
  // A player without a badge is ranked by the id of a default Badge.
  const int rank = Get<DataManager>().profileBadgeService->GetCurrentBadge().value_or(Badge()).id;
  std::vector<BadgeGroup> groups;
  for (const Badge& badge : Get<SettingsManager>().GetBadgeSettings()) {
    BadgeGroup group{.id = badge.id, .name = badge.name};
    // The first group is open to everyone; a later one needs a rank of at least its badge's id.
    if (groups.empty() || rank >= badge.id) group.status = BADGE_GROUP_STATUS::UNLOCKED;
    for (const UserScene& scene : scenes) {
      // Scenes keep their order from GetSceneOrder within a group, and a scene that no badge owns
      // is left out.
      if (badge.Owns(scene.sceneID)) group.parties.push_back(scene);
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

std::optional<Badge> PartyFansManager::GetBadgeById(int badgeID) const {
  for (const Badge& badge : Get<SettingsManager>().GetBadgeSettings()) {
    if (badge.id == badgeID) return badge;
  }
  return std::nullopt;
}

}  // namespace mm
