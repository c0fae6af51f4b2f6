#include "account/settings/contact_mail.h"

#include <fmt/format.h>

#include "platform/http.h"

namespace mm {
namespace {

constexpr char kRule[] = "________________";

}  // namespace

std::string ContactMailLink(std::string_view supportAddress, const ContactDetails& details) {
  const std::string body = fmt::format(
      "\n\n\n\n{0}\n\nPlayer: {1}\n\nDevice: {2}\n\nOS: {3}\n\nVersion: {4}\n\n{0}", kRule,
      details.userId, details.deviceModel, details.operatingSystem, details.appVersion);
  return fmt::format("mailto:{}?body={}", supportAddress, MyEscapeURL(body));
}

std::string MyEscapeURL(std::string_view text) {
  // The encoder writes a space as "%20" already, and a literal "+" as "%2B".
  return UrlEncode(text);
}

}  // namespace mm
