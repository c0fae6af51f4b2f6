/*
 * Compares the answers of the backend, good and refused, with what ToJson makes of the same
 * ResponseData.
 */
#include <gtest/gtest.h>

#include "tests/server/routes_fixture.h"

namespace mm::server {
namespace {

class Envelope : public RoutesFixture {
 protected:
  Envelope() : RoutesFixture(DateTime(2025, 3, 10)) {}
};

// The envelope is written by hand around the payload, so it must come out as ToJson writes it.
TEST_F(Envelope, IsWrittenAsItsRecordWouldBe) {
  // Holds quotes and backslashes that already look escaped, control characters with and without a
  // short form, and letters of up to four bytes in UTF-8. The payload is itself JSON text inside
  // JSON, so these are escaped twice.
  const Json tricky = Json::Object()
                          .Set("quoted", R"(a "b" \c\ \"d\")")
                          .Set("controls", "tab\there\nnew line\x01\x1f end")
                          .Set("letters", "\u00e9\u4e2d\U0001F600\x7f")
                          .Set("list", Json::Array().Push("").Push(R"(\)").Push(1.5).Push(-3));
  backend.routes.Get("/tricky", [&](const Call&) { return tricky; }, Access::Anyone);
  EXPECT_EQ(backend.Handle(Api("GET", "/tricky", "")).body,
            ToJson(ResponseData{.successful = "true", .payload = tricky.Dump()}));
  // Reading the payload back must undo the outer escaping and leave the inner one.
  EXPECT_EQ(PayloadOf(backend.Handle(Api("GET", "/tricky", ""))), tricky.Dump());

  const HttpResponse refused = backend.Handle(Api("GET", "/leaderboard", "forged"));
  EXPECT_EQ(refused.status, 401);
  EXPECT_EQ(refused.body, ToJson(ResponseData{.successful = "false",
                                              .payload = Json("missing or unknown token").Dump()}));
}

}  // namespace
}  // namespace mm::server
