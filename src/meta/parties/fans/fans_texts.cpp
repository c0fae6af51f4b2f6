/*
 * Turns party counts, seconds, places and leader ids into the strings and picture paths that the
 * fans screens show, keeping no state.
 */
#include "meta/parties/fans/fans_texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/settings/fans_party.h"
#include "hosting/flow/wexa_main.h"
#include "platform/saturation.h"

namespace mm {

std::string GuestsCounterText(const FansParty& party) {
  // Both numbers are padded to the width of the limit: 5 guests of 100 give "005/100".
  const int digits = party.max_guests > 99 ? 3 : 2;
  return fmt::format("{0:0{2}}/{1:0{2}}", party.current_guests, party.max_guests, digits);
}

std::string InviteClockText(float seconds) {
  // A negative time shows as "0s", and 185.4 seconds as "3m 5s".
  const int whole = std::max(SaturatedInt(seconds), 0);
  return whole < 60 ? fmt::format("{}s", whole) : fmt::format("{}m {}s", whole / 60, whole % 60);
}

std::string PlaceText(int place) {
  return fmt::format("{}{} Place", place, WexaMain::GetSuffixStringByRank(place));
}

std::string GetManagerNameById(int id) {
  constexpr std::array<const char*, kLeaderCount> kNames = {"Noah", "Diane", "Jordan", "Lucas"};
  // Ids start at 1, so id 1 reads index 0.
  return id >= 1 && id <= kLeaderCount ? kNames[id - 1] : "";
}

std::string LeaderPicture(int id) { return fmt::format("ChatMsg/PartyPpl/p{}", id); }

}  // namespace mm
