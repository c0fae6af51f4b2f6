#pragma once

#include "core/data/outside_services.h"

namespace mm {

class Node;

// The sign-in, crash reports and store page of the account's partners, for the core.
class AccountPartners : public OutsideServices {
 public:
  explicit AccountPartners(Node& stage) : _stage(stage) {}

  void FBLogin() override;
  void FBLogout() override;
  void AchievedLevel() override;
  void ItemPurchase(const StoreItem& item) override;
  void ImpressionSuccessEvent(const AdInfo& impression) override;
  void OpenStoreLink() override;
  void LogException(std::string_view text) override;

 private:
  Node& _stage;
};

}  // namespace mm
