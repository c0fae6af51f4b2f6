#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "server/call.h"

namespace mm::server {

// Who may use a route: only the owner of a known token, or a device without an account too.
enum class Access { Player, Anyone };

// The API's endpoints, by their paths below "/api/v1". A path may end in "/*".
class Router {
 public:
  // Returns the payload; the backend wraps it in the reply envelope.
  using Handler = std::function<Json(const Call&)>;

  void Get(std::string path, Handler handler, Access access = Access::Player);
  void Post(std::string path, Handler handler, Access access = Access::Player);
  void Put(std::string path, Handler handler, Access access = Access::Player);

  Json Dispatch(const std::string& path, Call call) const;

 private:
  struct Route {
    Handler handler;
    Access access;
  };

  std::map<std::pair<std::string, std::string>, Route> _routes;
};

}  // namespace mm::server
