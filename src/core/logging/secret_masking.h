#pragma once

#include <string>
#include <string_view>

namespace mm {

// Hides `sessionToken` itself, and the value of every "...token" member of JSON (also of JSON
// nested in a string) and of every "...token" parameter of an address.
std::string MaskSecrets(std::string_view text, std::string_view sessionToken);

// A JSON parser's error quotes the text at which it stopped, without the name that would mark it as
// a secret. This drops the quotation.
std::string WithoutQuotedInput(std::string_view parserError);

}  // namespace mm
