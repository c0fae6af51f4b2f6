/*
 * Declares the rank service behind an interface, so that other code can read the rank and the
 * rank-up flag without the concrete class. The badge settings come in through the constructor,
 * while the id and the flag are restored afterwards in OnCreate.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/settings/badge.h"
#include "engine/core/object.h"

namespace mm {

class IProfileBadgeService {
 public:
  virtual ~IProfileBadgeService() = default;

  virtual const std::vector<Badge>& badges() const = 0;
  // A rank-up waits to be shown.
  virtual bool IsBadgeUpgraded() const = 0;
  // Empty when no badge in the settings has the current id.
  virtual std::optional<Badge> GetCurrentBadge() const = 0;
  virtual void SetSeenBadgeUpgraded() = 0;
};

// Keeps the player's fans rank in step with the parties.
class ProfileBadgeService : public Object, public IProfileBadgeService {
 public:
  explicit ProfileBadgeService(std::vector<Badge> badgeSettings)
      : _badges(std::move(badgeSettings)) {}

  const std::vector<Badge>& badges() const override { return _badges; }
  bool IsBadgeUpgraded() const override { return _isBadgeUpgraded; }
  std::optional<Badge> GetCurrentBadge() const override;
  void SetSeenBadgeUpgraded() override;
  void OnSceneComplete(int sceneID);

 private:
  void OnCreate() override;
  // Null when no badge owns the party; otherwise it points into _badges, which must not change
  // while the pointer is in use.
  const Badge* BadgeOfParty(int partyId) const;
  void SetRank(int badgeId);

  std::vector<Badge> _badges;
  int _currentBadgeID = 1;
  bool _isBadgeUpgraded = false;
};

}  // namespace mm
