#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mm {

// The store's in-app review prompt.
class ReviewSdk {
 public:
  // Called with the error code's name, or with nothing on success.
  using Done = std::function<void(std::optional<std::string> error)>;

  virtual ~ReviewSdk() = default;

  // Names the API level after the first hyphen, as in "Android OS 14 / API-34 (build)".
  virtual std::string OperatingSystem() const = 0;
  virtual void RequestReviewFlow(Done done) = 0;
  virtual void LaunchReviewFlow(Done done) = 0;
};

}  // namespace mm
