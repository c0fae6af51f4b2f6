#pragma once

#include <algorithm>
#include <functional>

#include "platform/lists.h"

namespace mm {

// Whether the server's list differs from the local one in length or brings an id that is not
// known yet. Changes to other fields of a known entry do not count.
template <typename NewList, typename OldList, typename Id>
bool ListHasUpdatedData(const NewList& fresh, const OldList& existing, Id id) {
  return fresh.size() != existing.size() || std::ranges::any_of(fresh, [&](const auto& entry) {
           return !Has(existing, std::invoke(id, entry), id);
         });
}

}  // namespace mm
