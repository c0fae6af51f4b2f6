#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mm {

class Object;

struct RequestHeader {
  std::string Key;
  std::string Value;
};

// Absent entries are skipped, so that UserToken::Get can be listed without a check.
using RequestHeaders = std::vector<std::optional<RequestHeader>>;

struct UserToken {
  // The header with the stored session token; nothing before the account exists.
  static std::optional<RequestHeader> Get(const Object& context);
};

}  // namespace mm
