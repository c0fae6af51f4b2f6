#pragma once

#include <string_view>

namespace mm {

struct AdInfo;
struct StoreItem;

// The outside services that the core tells of the player's progress, purchases, ads and errors,
// and the sign-in that the hub links. The app provides them, so that the core names none.
class OutsideServices {
 public:
  virtual ~OutsideServices() = default;

  virtual void FBLogin() = 0;
  virtual void FBLogout() = 0;
  // The player has reached the party that the marketing services count as an achieved level.
  virtual void AchievedLevel() = 0;
  virtual void ItemPurchase(const StoreItem& item) = 0;
  virtual void ImpressionSuccessEvent(const AdInfo& impression) = 0;
  virtual void OpenStoreLink() = 0;
  // An error report, which goes to the crash reports whether or not their service is ready.
  virtual void LogException(std::string_view text) = 0;
};

}  // namespace mm
