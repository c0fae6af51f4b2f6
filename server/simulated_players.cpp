/*
 * Computes each made-up player's profile from the id and the days played, with nothing stored or
 * random, so the same input gives the same profile. The id is first turned into a standing, from
 * which badge, level, discoballs and rank all follow and so agree with each other.
 */
#include "server/simulated_players.h"

#include <array>

namespace mm::server {
namespace {

constexpr std::array kNames = {
    "Mia",   "Leo",  "Zara",  "Finn", "Priya", "Mateo", "Yuki",  "Omar", "Elsa",  "Kofi",
    "Lucia", "Ivan", "Amara", "Theo", "Noor",  "Diego", "Freya", "Ravi", "Chloe", "Jin",
    "Nina",  "Hugo", "Aisha", "Axel", "Sofia", "Tariq", "Hana",  "Luca", "Ines",  "Kai",
    "Ruby",  "Emre", "Lena",  "Bo",   "Maya",  "Nico",  "Isla",  "Arlo", "Tess",  "Zane"};
constexpr std::array kNameEndings = {"", "_Disco", " Star", "_DJ", " Glow"};
constexpr std::array kCountries = {"us", "gb", "br", "de", "us", "in", "mx", "jp", "us",
                                   "se", "fr", "us", "ca", "au", "es", "us", "it"};
// Each name meets each ending exactly once, so no two players share a full name. A change to
// either list must keep the product.
static_assert(kNames.size() * kNameEndings.size() == kSimulatedPlayerCount);

// A stride with no factor in common with the count spreads the ids evenly over the standings.
constexpr int kStandingStride = 77;
constexpr int kDiscoballsPerStanding = 3;
// Those ahead also gain faster, so their order never changes.
constexpr int kStandingsPerDailyDiscoball = 10;
constexpr int kStandingsPerLevel = 11;
constexpr int kStandingsPerBadge = 25;
constexpr int kLongestStreak = 9;

}  // namespace

bool IsSimulatedPlayer(int id) { return id >= 1 && id <= kSimulatedPlayerCount; }

SocialUserDto SimulatedProfile(int id, int daysPlayed) {
  const size_t index = id - 1;
  // Standings run from 1 to 200, the highest being rank 1. Id 1 gets 77 % 200 + 1 = 78: badge 4,
  // level 9, rank 123 and, after 10 days, 234 + 78 = 312 discoballs.
  const int standing = id * kStandingStride % kSimulatedPlayerCount + 1;
  SocialUserDto user;
  user.userId = id;
  // Adding index / 40 shifts the endings on each pass through the names: id 1 is "Mia", id 41
  // "Mia_Disco".
  user.name = std::string(kNames[index % kNames.size()]) +
              kNameEndings[(index + index / kNames.size()) % kNameEndings.size()];
  user.badgeId = 1 + standing / kStandingsPerBadge;
  user.level = 2 + standing / kStandingsPerLevel;
  user.discoballs =
      standing * kDiscoballsPerStanding + standing * daysPlayed / kStandingsPerDailyDiscoball;
  user.streakDay = id % kLongestStreak;
  user.isOnline = id % 3 == 0;
  user.countryIso = kCountries[index % kCountries.size()];
  user.friendStatus = FRIEND_STATUS::NOT_FRIENDS;
  user.globalRank = kSimulatedPlayerCount + 1 - standing;
  return user;
}

}  // namespace mm::server
