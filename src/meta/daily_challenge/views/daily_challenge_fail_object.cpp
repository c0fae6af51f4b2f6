/*
 * Fills the panel that warns a player about leaving a daily challenge level. Build prepares one
 * hidden row of cards for each supported challenge length, SetData shows the row that fits and
 * writes how many levels are missing, and Update keeps the hourglass in step with the manager's
 * timer. SetData has to come after Build, since it writes into the label made there.
 */
#include "meta/daily_challenge/views/daily_challenge_fail_object.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "home/timers/count_down_timer.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/views/dc_cards_container.h"
#include "meta/daily_challenge/widgets/daily_challenge_level_card_view.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {

std::string DailyChallengeFailObject::LevelsToGoText(int levelsMissing) {
  // One missing level gives "1 more level to go!", and two give "2 more levels to go!".
  return fmt::format("{} more level{} to go!", levelsMissing, levelsMissing >= 2 ? "s" : "");
}

void DailyChallengeFailObject::Build() {
  // Leaving loses only this level: the challenge runs on against its clock.
  kit::Paragraph(*this, "If you leave, this level won't count for the daily challenge!");
  auto& stage = kit::Group(*this, {.width = 820, .height = 230});
  kit::Glow(stage, kit::Blue.top.WithAlpha(0.6f), {.width = 300});
  _sandClockView =
      Placed(stage.Add<SandClockView>(), {.name = "DailyChallengeHourglass", .scale = 0.78f});
  kit::Sway(*_sandClockView, 6, 2.4f);

  auto& rows = kit::Group(*this, {.width = 820, .height = DailyChallengeLevelCardView::kSize.y});
  for (int count = kFewestLevels; count <= kMostLevels; ++count) {
    // Lengths 3 to 6 land in slots 0 to 3, so the array's size follows from the two limits.
    _cardsContainers[count - kFewestLevels] =
        Placed(rows.Add<DcCardsContainer>(count), {.active = false});
  }
  levelsToWinText = kit::Label(*this, "", kit::InkText(56), {.width = 800});
}

void DailyChallengeFailObject::SetData(const DailyChallenge& dc) {
  _dc = &dc;
  _manager = Get<DataManager>().dailyChallengeManager;
  if (_manager) _timer = _manager->GetDailyChallengeTimer();
  levelsToWinText->SetText(LevelsToGoText(dc.GetTotalLevels() - dc.GetLevelsWonCount()));
  for (const Ref<DcCardsContainer>& row : _cardsContainers) {
    // Rows of other lengths are switched off, so calling this again with another challenge swaps
    // the row. A length outside the prepared range leaves no row showing.
    const bool fits = row->LevelCount() == dc.GetTotalLevels();
    row->SetActive(fits);
    if (fits) row->SetData(dc);
  }
}

void DailyChallengeFailObject::Update() {
  // The challenge is the manager's record, which ends with it.
  if (!_dc || !_manager || !_timer) return;
  _sandClockView->SetTimeScale(static_cast<float>(_timer->CurrentTime()),
                               static_cast<float>(_dc->GetTotalDuration()));
}

}  // namespace mm
