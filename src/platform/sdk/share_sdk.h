#pragma once

#include <functional>
#include <string>

namespace mm {

struct ShareContent {
  std::string subject;
  std::string text;
  std::string url;
};

struct ShareResult {
  // "Shared", "NotShared" or "Unknown".
  std::string result;
  std::string target;
};

// The native share sheet.
class ShareSdk {
 public:
  virtual ~ShareSdk() = default;

  virtual void Share(const ShareContent& content, std::function<void(const ShareResult&)> done) = 0;
};

}  // namespace mm
