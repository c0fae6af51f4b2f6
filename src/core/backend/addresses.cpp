#include "core/backend/addresses.h"

#include <fmt/core.h>

#include "core/backend/stand_in_hosts.h"
#include "core/settings/consts.h"
#include "platform/platform.h"

namespace mm {
namespace {

std::string Rehost(const std::string& url, std::string_view standIn, std::string_view host) {
  // The slash after the host makes this a match of the whole host name; a longer name that merely
  // begins with it is left alone. An empty host means that no other server was set.
  if (host.empty() || !url.starts_with(std::string(standIn) + '/')) return url;
  // The rest of the address begins with its own slash, so one at the end of the host would be
  // doubled.
  if (host.ends_with('/')) host.remove_suffix(1);
  return std::string(host) + url.substr(standIn.size());
}

}  // namespace

std::string ApiUrl(std::string_view path) {
  return fmt::format("{}/{}{}", kStandInApiHost, CONSTS::API_VER, path);
}

std::string ContentUrl(std::string_view path) { return kStandInContentHost + std::string(path); }

std::string ResolveUrl(const PlatformOptions& options, const std::string& url) {
  return Rehost(Rehost(url, kStandInApiHost, options.apiUrl), kStandInContentHost,
                options.contentUrl);
}

}  // namespace mm
