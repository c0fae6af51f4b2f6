/*
 * Tells which sections of the friends zone an update touched, as one flag for each.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "core/settings/consts.h"

namespace mm {

// Which sections of the friends zone changed, indexed by SOCIAL_SECTION.
using FeedFlags = std::vector<bool>;

inline constexpr size_t kFeedSection = static_cast<size_t>(SOCIAL_SECTION::FEED);
inline constexpr size_t kFriendsSection = static_cast<size_t>(SOCIAL_SECTION::FRIENDS);
inline constexpr size_t kSuggestionsSection = static_cast<size_t>(SOCIAL_SECTION::SUGGESTIONS);

// The section constants index these three entries without a bounds check, so each must stay below
// 3.
inline FeedFlags NoSections() { return {false, false, false}; }

inline FeedFlags OnlySection(size_t section) {
  FeedFlags flags = NoSections();
  flags[section] = true;
  return flags;
}

}  // namespace mm
