#pragma once

#include <functional>
#include <string>

#include "platform/json.h"
#include "platform/random.h"

namespace mm::fuzz {

using ByteMutator = std::function<std::string(std::string)>;

// The document with a few hostile changes that mostly keep its types, so that its loader accepts
// it. JSON that is held in a string, as a reply's payload is, is changed from within.
Json MutateJson(const Json& document, Random& random, const ByteMutator& mutateBytes);

}  // namespace mm::fuzz
