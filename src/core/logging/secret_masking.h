#pragma once

#include <string>
#include <string_view>

namespace mm {

// Hides `sessionToken` itself, and the value of every "...token" member of JSON (also of JSON
// nested in a string) and of every "...token" parameter of an address.
std::string MaskSecrets(std::string_view text, std::string_view sessionToken);

}  // namespace mm
