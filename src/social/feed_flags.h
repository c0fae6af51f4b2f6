#pragma once

#include <array>
#include <cstddef>

#include "core/settings/consts.h"

namespace mm {

// Which sections of the friends zone changed, indexed by SOCIAL_SECTION.
using FeedFlags = std::array<bool, 3>;

inline constexpr size_t kFeedSection = static_cast<size_t>(SOCIAL_SECTION::FEED);
inline constexpr size_t kFriendsSection = static_cast<size_t>(SOCIAL_SECTION::FRIENDS);
inline constexpr size_t kSuggestionsSection = static_cast<size_t>(SOCIAL_SECTION::SUGGESTIONS);

constexpr FeedFlags OnlySection(size_t section) {
  FeedFlags flags{};
  flags[section] = true;
  return flags;
}

constexpr bool AnySection(const FeedFlags& flags) { return flags != FeedFlags{}; }

}  // namespace mm
