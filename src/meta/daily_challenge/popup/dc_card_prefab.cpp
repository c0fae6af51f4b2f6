/*
 * Draws one day of the streak and plays the animation of its state. Build and OnCreate prepare the
 * pictures, letter styles and clips, and SetCardData then picks among them. The look changes at
 * once, while the animation waits for the given delay, so a row of cards can be started one after
 * another.
 */
#include "meta/daily_challenge/popup/dc_card_prefab.h"

#include "core/settings/consts.h"
#include "engine/motion/animator.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_streak.h"

namespace mm {
namespace {

constexpr float kDayFontSize = 54;
constexpr Vec2 kEnlargedScale{1.05f, 1.075f};

// Indices into `cardsStateSprites`; the two orders must match.
enum SpriteIndex { kWaiting = 0, kCurrentDay = 1, kFailed = 2 };

}  // namespace

void DcCardPrefab::Build() {
  SetSize(kSize);
  cardStateImage = kit::Picture(*this, cardsStateSprites[kWaiting], {.width = kSize.x});
  kit::Label(*this, "Day", kit::InkText(30), {.at = {0, 46}});
  dayText = kit::Label(*this, "", kit::InkText(kDayFontSize), {.at = {0, -14}, .width = 100});
  checkImage = kit::Picture(*this, "hud/done", {.at = {40, -56}, .width = 62, .active = false});
}

void DcCardPrefab::OnCreate() {
  currentDayMaterial = kit::TitleText(kDayFontSize);
  failedMaterial = kit::TitleText(kDayFontSize);
  _animator = Make<Animator>();
  _animator->Define("idle", Clip());
  _animator->Define("start", Clip(1.4f).Scale(*this, {{0, 1}, {0.7f, 1.06f}, {1.4f, 1}}).Loop());
  _animator->Define("win", Clip(0.5f)
                               .Scale(*checkImage, kit::PopKeys(0, 0.4f))
                               .Rotation(*checkImage, {{0, -30}, {0.4f, 0, Ease::OutBack}}));
  _animator->Define("lose", Clip(0.5f).Rotation(*this, kit::ShakeKeys(0, 0.5f, 6)));
}

void DcCardPrefab::SetCardData(int dayNumber, int state, float delay, int currentDay) {
  dayText->SetText(std::to_string(dayNumber));
  // Folds the number into the week: with 7 days, day 3 stays 3 and day 10 becomes 3 too.
  _day = dayNumber % DailyChallengeStreak::kDaysInWeek;
  // `currentDay` counts from 0, so a value of 2 makes the card of day 3 today's.
  _isToday = _day == 0 || _day == currentDay + 1;
  _currentState = state;
  std::string trigger;
  switch (state) {
    case DAILY_STREAK_STATUS::WAITING:
      SetArt(kWaiting);
      break;
    case DAILY_STREAK_STATUS::WAITING_CURRENT:
      SetArt(kCurrentDay);
      Enlarge();
      dayText->SetStyle(currentDayMaterial);
      trigger = "start";
      break;
    case DAILY_STREAK_STATUS::WIN:
      // A day won earlier goes back to the plain card and is told apart by its check mark; today's
      // keeps the coloured one.
      SetArt(_isToday ? kCurrentDay : kWaiting);
      checkImage->SetActive(true);
      if (_isToday) {
        Enlarge();
        _normalImageState = cardsStateSprites[kCurrentDay];
      }
      trigger = "win";
      break;
    case DAILY_STREAK_STATUS::FAIL:
      SetArt(kFailed);
      dayText->SetStyle(failedMaterial);
      dayText->SetFontSize(static_cast<float>(_enlargedFontSize));
      trigger = "lose";
      break;
    default:
      // A state that no card knows keeps the card as it is.
      return;
  }
  // A waiting day has no animation to start.
  if (trigger.empty()) return;
  // The trigger is captured by copy, since the local string is gone when the delay ends.
  After(delay, [this, trigger] { _animator->SetTrigger(trigger); });
}

void DcCardPrefab::Enlarge() {
  SetScale(kEnlargedScale);
  dayText->SetStyle(currentDayMaterial);
  // Set after the style, which was made for size 54, to bring the number to 66.
  dayText->SetFontSize(static_cast<float>(_enlargedFontSize));
}

void DcCardPrefab::SetArt(int spriteIndex) {
  _normalImageState = cardsStateSprites[spriteIndex];
  cardStateImage->SetSprite(_normalImageState);
}

}  // namespace mm
