#pragma once

#include <string>

namespace mm {

struct FansParty;

// "05/45", or "005/120" for a party of a hundred guests or more.
std::string GuestsCounterText(const FansParty& party);
// "42s" or "3m 5s".
std::string InviteClockText(float seconds);
// "2nd Place".
std::string PlaceText(int place);
// Empty for an id that is no leader's.
std::string GetManagerNameById(int id);
std::string LeaderPicture(int id);

}  // namespace mm
