/*
 * Finds the handler for a call by its method and path and runs it. The exact path is tried first,
 * then the wildcard in place of its last segment, so a specific route wins over a general one.
 */
#include "server/router.h"

namespace mm::server {

void Router::Get(std::string path, Handler handler, Access access) {
  _routes[{"GET", std::move(path)}] = {std::move(handler), access};
}

void Router::Post(std::string path, Handler handler, Access access) {
  _routes[{"POST", std::move(path)}] = {std::move(handler), access};
}

void Router::Put(std::string path, Handler handler, Access access) {
  _routes[{"PUT", std::move(path)}] = {std::move(handler), access};
}

Json Router::Dispatch(const std::string& path, Call call) const {
  const size_t lastSegment = path.rfind('/') + 1;
  call.parameter = path.substr(lastSegment);

  auto found = _routes.find({call.http.method, path});
  if (found == _routes.end()) {
    found = _routes.find({call.http.method, path.substr(0, lastSegment) + "*"});
  }
  if (found == _routes.end()) throw HttpError::NotFound();

  const Route& route = found->second;
  if (route.access == Access::Player && !call.caller) throw HttpError::Unauthorized();
  return route.handler(call);
}

}  // namespace mm::server
