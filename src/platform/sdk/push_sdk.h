#pragma once

#include <functional>
#include <string>

namespace mm {

struct PushMessage {
  std::string from;
  // The whole message as JSON text.
  std::string json;
};

struct PushListener {
  std::function<void(const std::string& token)> onToken;
  std::function<void(const PushMessage&)> onMessage;
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Push messaging and the permission that it needs.
class PushSdk {
 public:
  virtual ~PushSdk() = default;

  // An empty listener unsubscribes.
  virtual void SetListener(PushListener listener) = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission,
                                 std::function<void(PermissionAnswer)> done) = 0;
};

}  // namespace mm
