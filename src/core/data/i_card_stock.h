#pragma once

#include <optional>
#include <vector>

#include "core/settings/card.h"
#include "core/settings/card_progression.h"
#include "engine/core/object.h"

namespace mm {

struct Userdata;

// The player's play cards by tier, as the hub's facades reach them: what a play costs, what the
// tiers hold, the packs and the free-card timer. The profile's count of all cards stays the hub's.
class ICardStock : public Object {
 public:
  virtual const std::vector<Card>& UserCards() const = 0;
  virtual std::optional<Card> GetCardByType(int type) const = 0;
  // The tier's row in the settings.
  virtual std::optional<CardDto> getCardByType(int type) const = 0;
  virtual bool IsCardTypeAvailable(int type) const = 0;

  // Each pays for one play and returns the tier played.
  virtual int UseCard(const Userdata& userdata) = 0;
  virtual int UseUnlimitedCard(const Userdata& userdata) = 0;
  virtual bool IsPlayedUnlimitedCard() const = 0;

  // Leaves the profile's count alone.
  virtual void AddCardsByType(int type, int amount) = 0;
  virtual std::optional<CardProgression> getAvailableGameProgression(
      const Userdata& userdata) const = 0;
  virtual float GetNextPackTimeEpoch() const = 0;
  virtual int BuyDefaultPack(int currentCardsAmount) = 0;
  virtual void CheckFirstPackOnboarding() = 0;
};

}  // namespace mm
