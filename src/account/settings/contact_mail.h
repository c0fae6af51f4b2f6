#pragma once

#include <string>
#include <string_view>

namespace mm {

struct ContactDetails {
  std::string userId, deviceModel, operatingSystem, appVersion;
};

// The support mail's address, with the player's details in its body for the reply.
std::string ContactMailLink(std::string_view supportAddress, const ContactDetails& details);
// Escapes as for a URL, with a space as "%20" (not "+"), which mail apps show as a space.
std::string MyEscapeURL(std::string_view text);

}  // namespace mm
