#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/sdk_event.h"

namespace mm {

struct FacebookLoginResult {
  // Empty when the login succeeded or was cancelled.
  std::string error = {};
  std::string description = {};
};

struct FacebookAdvertiserFlags {
  bool advertiserTracking = false;
  bool autoLogAppEvents = false;
  bool advertiserIdCollection = false;
};

class FacebookSdk {
 public:
  virtual ~FacebookSdk() = default;

  // `onGameShown` is called with false when the SDK's own screens cover the game.
  virtual void Initialize(std::function<void()> onInitialized,
                          std::function<void(bool shown)> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetAdvertiserFlags(FacebookAdvertiserFlags flags) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions,
                     std::function<void(const FacebookLoginResult&)> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;

  virtual void LogAppEvent(SdkEvent event, float value) = 0;
  virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

}  // namespace mm
