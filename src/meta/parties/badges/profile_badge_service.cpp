/*
 * Derives the player's rank from the party reached and keeps a stored flag for a rank-up not yet
 * shown. OnCreate restores both and corrects the rank; later a completed scene may raise it
 * through OnSceneComplete. Both paths change the rank through SetRank, which also passes the id to
 * DataManager.
 */
#include "meta/parties/badges/profile_badge_service.h"

#include "core/data/data_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr char kUpgradedKey[] = "badge_upgraded";
constexpr int kLastPartyWithRankUp = 13;

}  // namespace

void ProfileBadgeService::OnCreate() {
  _currentBadgeID = Prefs().GetInt("badge_id", 1);
  _isBadgeUpgraded = Prefs().GetInt(kUpgradedKey) == 1;
  Get<DataManager>().OnSceneComplete.Subscribe(*this, &ProfileBadgeService::OnSceneComplete);

  // A mismatch is corrected in either direction without raising the flag, so it does not count as
  // a rank-up to be shown.
  const Badge* owner = BadgeOfParty(Prefs().GetInt("current_scene", 1));
  if (owner && owner->id != _currentBadgeID) SetRank(owner->id);
}

std::optional<Badge> ProfileBadgeService::GetCurrentBadge() const {
  for (const Badge& badge : _badges) {
    if (badge.id == _currentBadgeID) return badge;
  }
  return std::nullopt;
}

void ProfileBadgeService::SetSeenBadgeUpgraded() {
  _isBadgeUpgraded = false;
  Prefs().SetInt(kUpgradedKey, 0);
}

void ProfileBadgeService::OnSceneComplete(int sceneID) {
  if (sceneID > kLastPartyWithRankUp) return;
  const Badge* next = BadgeOfParty(sceneID + 1);
  // Finishing an earlier party again neither lowers the rank nor raises the flag.
  if (!next || next->id <= _currentBadgeID) return;
  _isBadgeUpgraded = true;
  Prefs().SetInt(kUpgradedKey, 1);
  SetRank(next->id);
}

const Badge* ProfileBadgeService::BadgeOfParty(int partyId) const {
  for (const Badge& badge : _badges) {
    if (badge.Owns(partyId)) return &badge;
  }
  return nullptr;
}

void ProfileBadgeService::SetRank(int badgeId) {
  _currentBadgeID = badgeId;
  Get<DataManager>().SetBadgeId(badgeId);
}

}  // namespace mm
