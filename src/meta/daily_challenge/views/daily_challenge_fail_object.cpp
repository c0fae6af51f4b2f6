#include "meta/daily_challenge/views/daily_challenge_fail_object.h"

#include <fmt/format.h>

#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge.h"

namespace mm {

void DailyChallengeFailObject::SetData(const DailyChallenge& dc) {
  kit::Paragraph(*this, "If you leave, you lose the daily challenge!");
  kit::Sway(kit::Picture(*this, "hud/daily_challenge", {.width = 190}), 10);

  auto& cards = kit::RowOf(*this, 14);
  for (int level = 0; level < dc.GetTotalLevels(); ++level) {
    auto& card = kit::Picture(cards, "icons/card", {.width = 116});
    if (level < dc.GetLevelsWonCount()) kit::Picture(card, "hud/done", {.at = {26, -36}});
  }

  const int toGo = dc.GetTotalLevels() - dc.GetLevelsWonCount();
  kit::Label(*this, fmt::format("{} more level{} to go!", toGo, toGo >= 2 ? "s" : ""),
             kit::InkText(56));
}

}  // namespace mm
