#pragma once

#include <string>
#include <string_view>

namespace mm {

// The address of a backend endpoint, from its path below the API base: ApiUrl("/events").
std::string ApiUrl(std::string_view path);
// The address of a content-server file: ContentUrl("/quarbles/assets/...").
std::string ContentUrl(std::string_view path);

// Data files and stored records name the stand-in content host. This gives the address to fetch,
// which differs when the app was pointed at another content server.
std::string ResolveUrl(std::string url);

}  // namespace mm
