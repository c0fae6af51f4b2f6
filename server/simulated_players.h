#pragma once

#include <optional>

#include "core/settings/social_user.h"

namespace mm::server {

// The made-up players that keep a lone player company. Their ids run from 1 to this.
inline constexpr int kSimulatedPlayerCount = 200;

bool IsSimulatedPlayer(int id);

// A simulated player's profile as a stranger sees it, after so many days of play.
SocialUserDto SimulatedProfile(int id, int daysPlayed);

}  // namespace mm::server
