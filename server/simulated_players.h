#pragma once

#include <optional>

#include "social/friends/social_user.h"

namespace mm::server {

// The made-up players that keep a lone player company. Their ids run from 1 to this.
inline constexpr int kSimulatedPlayerCount = 200;

bool IsSimulatedPlayer(int id);

// A simulated player's profile, the same on every server, as a stranger sees it.
SocialUserDto SimulatedProfile(int id);

}  // namespace mm::server
