/*
 * Carries one shown ad's data and visits each member with its JSON name in a single method, so a
 * member left out of Fields takes no part in that mapping.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/json.h"

namespace mm {

enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

// The ad mediator's record of one shown ad.
struct AdInfo {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  // Optional, so that a revenue nobody reported stays distinct from a revenue of 0.
  std::optional<double> revenue;
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;

  void Fields(JsonFields& f) {
    f("auctionId", auctionId);
    f("adUnit", adUnit);
    f("country", country);
    f("ab", ab);
    f("segmentName", segmentName);
    f("adNetwork", adNetwork);
    f("instanceName", instanceName);
    f("instanceId", instanceId);
    f("revenue", revenue);
    f("precision", precision);
    f("lifetimeRevenue", lifetimeRevenue);
    f("encryptedCPM", encryptedCPM);
  }
};

}  // namespace mm
