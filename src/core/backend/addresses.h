#pragma once

#include <string>
#include <string_view>

namespace mm {

struct PlatformOptions;

// The address of a backend endpoint, from its path below the API base: ApiUrl("/events").
std::string ApiUrl(std::string_view path);
// The address of a content-server file: ContentUrl("/quarbles/assets/...").
std::string ContentUrl(std::string_view path);

// Code, data files and stored records all name the stand-in hosts. This gives the address to
// fetch, which differs when the app was pointed at other servers.
std::string ResolveUrl(const PlatformOptions& options, const std::string& url);

}  // namespace mm
