#pragma once

#include <gtest/gtest.h>

#include "core/backend/response_data.h"
#include "core/backend/stand_in_hosts.h"
#include "platform/platform.h"
#include "server/backend.h"

namespace mm::server {

// An empty stand-in backend, called directly.
class RoutesFixture : public testing::Test {
 protected:
  explicit RoutesFixture(DateTime now, uint64_t seed = 1) : clock(now), random(seed) {}

  // An empty token leaves the header out.
  static HttpRequest Api(std::string method, const std::string& path, const std::string& token,
                         std::string body = "") {
    HttpRequest request{.method = std::move(method),
                        .url = kStandInApiHost + ("/api/v1" + path),
                        .body = std::move(body)};
    if (!token.empty()) request.SetHeader("wexa-token-v2", token);
    return request;
  }

  // What the envelope of an answer that must be a success holds.
  static std::string PayloadOf(const HttpResponse& response) {
    EXPECT_EQ(response.status, 200) << response.body;
    return FromJson<ResponseData>(response.body).value().payload;
  }

  AssetStore assets{FindAssetsDir()};
  WallClock clock;
  Random random;
  Backend backend{":memory:", assets, clock, random};
};

}  // namespace mm::server
