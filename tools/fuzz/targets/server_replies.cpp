// The input is an object of reply bodies by the path of the request. Its member "reinstalled" says
// whether the player comes with no save, and so takes one from the server.

#include "tools/fuzz/common/trial.h"

void mm::fuzz::TryInput(std::string_view input) {
  const std::optional<Json> replies = Json::Parse(input);
  if (!replies) return;
  const auto replace = [&](const HttpRequest& request, HttpResponse& response) {
    if (const Json* body = replies->Find(request.Path())) response.body = body->AsString();
  };
  using enum Trial::Player;
  Trial((*replies)["reinstalled"].AsBool() ? Reinstalled : Returning, replace).PlayOn();
}
