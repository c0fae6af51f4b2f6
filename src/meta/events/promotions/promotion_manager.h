#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>
#include "core/data/i_promotions.h"

namespace mm {

// The player's live offers and piggy banks. They are fetched once in a run.
class PromotionManager : public IPromotions {
 public:
  // After a fetch has been merged.
  Event<> HandlePromotionsReady;
  // Whenever the displayable list may have changed.
  Event<> HandlePromotionsChange;

  void Load();
  void Save() const;
  // Takes over the promotions of a restored account as they are.
  void LoadPromotionsForNextSession(const std::vector<Promotion>& restored);
  void PlatformModeChanged() { AnnounceChange(); }

  // The displayable promotions, piggy banks first. Each call also advances the countdowns.
  PromotionList GetPromotions() override;
  PromotionList GetRegularPromotions();
  bool CheckPromotionAssets(const PromotionPtr& promotion) const;
  // The promotion to open on entering the home. Only the first call of a run can give one.
  PromotionPtr GetNewPromotionOnLogin();
  PromotionPtr GetPromotionWithDice();
  PromotionPtr GetPromotionByStoreItemId(int storeItemID) const;
  PromotionPtr FindPromotionByStoreKey(const std::string& storeKey) const;
  // The cash that the last won level put into piggy banks, by the address of their goal icon.
  const std::map<std::string, int>& UpdatedBankedPromotionsIcons() const override {
    return _updatedBankedPromotionsIcons;
  }

  // Counts one purchase.
  void CheckPurchaseAmountLeft(int promotionId);
  void SetShownPromotionInHome(int promotionId);
  void InvokePromotionReady() { HandlePromotionsReady.Raise(); }
  void InvokePromotionChange() { HandlePromotionsChange.Raise(); }

  // For the debug options.
  void LoadPromotionsForBackdoor() { UpdateAllPromotions(); }
  void AlmostFillPiggyBanks();

 protected:
  void OnCreate() override { Load(); }

 private:
  Task<> UpdateAllPromotions();
  Task<> GetActivePromotions();
  Task<std::optional<std::vector<Promotion>>> AsyncCallGetPromotions();
  Task<> UpdatePromotionListOnResponse(std::vector<Promotion> reply);
  PromotionList MergeAllPromotions(const PromotionList& received) const;
  void ParseLocalPrice(Promotion& promotion) const;
  void UpdateExistingPromotion(Promotion& received) const;
  Task<> DownloadPromotionAssets(PromotionPtr promotion);

  void UpdateAllPromotionsTimeLeft();
  void RemoveFinishedPromotions();
  PromotionList GetPromotionsByTournamentSegments(PromotionList promotions) const;
  void UpdateStore();
  void AnnounceChange();

  void InitBankedPromotions();
  void OnGameLevelEnd(bool isSuccessful);

  PromotionList _promotions;
  bool _promotionOnLoginRequested = false;
  std::map<std::string, int> _updatedBankedPromotionsIcons;
  Subscription _levelEndSubscription;
};

}  // namespace mm
