/*
 * Chooses between the in-app review and the store page by the system's API level. The review runs
 * in two awaited steps, request and launch, and a failure in either one falls back to the store
 * page.
 */
#include "account/partners/store_link.h"

#include "core/logging/wexa_logger.h"
#include "platform/sdk/review_sdk.h"
#include "platform/sdk/url_opener.h"
#include "platform/strings.h"

namespace mm {
namespace {

using ReviewError = std::optional<std::string>;

constexpr int kFirstApiLevelWithReview = 29;
constexpr size_t kApiLevelLength = 3;
constexpr char kStorePage[] = "https://play.google.com/store/apps/details?id=com.wexa.quarble";

}  // namespace

void StoreLink::OpenStoreLink() {
  if (GetSDKInt(Get<ReviewSdk>().OperatingSystem()) < kFirstApiLevelWithReview) {
    OpenStorePage();
  } else {
    StartReview();
  }
}

int StoreLink::GetSDKInt(std::string_view operatingSystem) const {
  const size_t hyphen = operatingSystem.find('-');
  // Reads up to three characters after the first hyphen: "API-33 (" hands "33 " to ParseInt. An
  // unreadable level becomes 0, which leads OpenStoreLink to the store page.
  const std::optional<int> level =
      hyphen == std::string_view::npos
          ? std::nullopt
          : ParseInt(operatingSystem.substr(hyphen + 1, kApiLevelLength));
  if (!level) WexaLogger::Log(*this, "No API level in: " + std::string(operatingSystem));
  return level.value_or(0);
}

Task<> StoreLink::StartReview() {
  Pending<ReviewError> request, launch;
  // The callback holds a copy of the pending value, which must share its state with the one
  // awaited below.
  Get<ReviewSdk>().RequestReviewFlow([request](ReviewError error) { request.Resolve(error); });
  ReviewError error = co_await request;
  if (!error) {
    Get<ReviewSdk>().LaunchReviewFlow([launch](ReviewError error) { launch.Resolve(error); });
    error = co_await launch;
  }
  if (!error) co_return;
  WexaLogger::LogError(*this, *error);
  OpenStorePage();
}

void StoreLink::OpenStorePage() { Get<UrlOpener>().Open(kStorePage); }

}  // namespace mm
