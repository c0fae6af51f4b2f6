#pragma once

#include <string>

#include "engine/core/object.h"

namespace mm {

struct FacebookLoginResult;
struct StoreItem;

// Links and unlinks the Facebook identity, and logs the app events that Facebook receives. Every
// login and logout ends in one of the data hub's Facebook events.
class FacebookModule : public Object {
 public:
  void FBLogin();
  Task<> FBLogout();
  void AchievedLevel();
  void ItemPurchase(const StoreItem& item);

 private:
  void OnCreate() override;
  void InitCallback();
  void OnGameHidden(bool isGameShown);
  void ActivateApp();
  void SetAdvertiserFlags();
  void UnlockedAchievement();
  void AuthCallBack(const FacebookLoginResult& result);
  Task<> SendFacebookLogin(std::string accessToken);
  // The name that the player goes back to; empty when the backend refuses or does not answer.
  Task<std::string> SendFacebookLogout();
  Task<bool> LogOutOfSdk();
};

}  // namespace mm
