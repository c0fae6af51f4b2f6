/*
 * Presents a won daily challenge together with whatever reward is still due. SetWinStateData fills
 * in the data and activates the view, and OnEnable then picks one of three branches from the
 * claimed flags: the day's reward, the finished week's streak reward, or a plain view of a
 * challenge already paid. The day's branch runs on the win_show clip, which calls SetLevelInfo and
 * SetDcRewards along its timeline. The streak branch runs as a coroutine and ends in CloseScreen,
 * either after the flying reward or once the gift reports that it was claimed.
 */
#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "core/settings/daily_challenge.h"
#include "core/settings/settings_manager.h"
#include "engine/motion/animator.h"
#include "home/audio/sfx_manager.h"
#include "home/gift/gift.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/daily_challenge_streak.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/popup/daily_challenge_streak_reward_view.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "meta/daily_challenge/popup/dc_reward_screen.h"

namespace mm {
namespace {

namespace REWARD = DAILY_CHALLENGE_REWARD;

constexpr float kUnclaimedCardsDelay = 2.2f;
constexpr float kClaimedCardsDelay = 0.25f;
constexpr float kLevelInfoDelay = 1.2f;
constexpr float kRewardPopDelay = 2.95f;
constexpr int kStreakRewardWaitMs = 4000;
constexpr int kGiftHideMs = 500;
constexpr int kBannerWinMs = 2850;
constexpr float kBackgroundFadeSeconds = 1;
// When the view's own animation fills the reward screen and shows the full count.
constexpr float kRewardsAt = 1.6f;
constexpr float kLevelInfoAt = 0.6f;
constexpr int kGoldCardType = 3;
constexpr int kDiamondCardType = 4;

}  // namespace

DcWinState::DcWinState() : DcPopupState(DAILY_CHALLENGE_STATUS::WIN) {}

void DcWinState::BuildBody(Node& body) {
  kit::Rays(body, kit::Gold.top.WithAlpha(0.35f), {.at = {0, 30}, .width = 760});
  auto& column = kit::ColumnOf(body, 14);
  kit::Ribbon(column, "Well Done!", kit::Pink, {.width = 720, .height = 160});
  auto& score = kit::RowOf(column, 0);
  winStateGoalLeftChar = kit::Label(score, "", kit::GoldText(150), {.name = "LevelsWon"});
  goalText = kit::Label(score, "", kit::GoldText(150));
  kit::Label(column, "Challenge complete!", kit::InkText(52));
  kit::Sparkles(body, {.width = 760, .height = 420});
  _giftParent = kit::Fill(*this, "StreakGiftParent");
}

void DcWinState::OnCreate() {
  DcPopupState::OnCreate();
  // The count steps up at 0.6 into the clip, and the rewards fill their screen at 1.6, which is
  // also the clip's length.
  _animator->Define("win_show", Clip(kRewardsAt)
                                    .Scale(*this, kit::PopKeys(0, 0.4f))
                                    .At(kLevelInfoAt, [this] { SetLevelInfo(); })
                                    .At(kRewardsAt, [this] { SetDcRewards(); }));
}

// The data and the reward screen must be in place before SetActive, because OnEnable gives up
// without _dc and SetDcRewards does nothing without a screen.
void DcWinState::SetWinStateData() {
  SetStateData(*_dailyChallengePopupManager);
  _dcRewardScreen = _dailyChallengePopupManager->RewardScreen();
  SetActive(true);
  ListenToNextChallengeTime();
}

// Chooses the branch once, when the view first shows.
void DcWinState::OnEnable() {
  // The exchange is reached only when _dc is set, so being enabled without data does not use up
  // the single choice.
  if (!_dc || std::exchange(_isBranchChosen, true)) return;
  DailyChallengeManager& manager = *Get<DataManager>().dailyChallengeManager;
  if (!_dc->GetIsClaimedReward()) {
    // Starts one win short so that SetLevelInfo can step up to the true count: with 3 levels won
    // it shows 2, then 3.
    winStateGoalLeftChar->SetText(std::to_string(_dc->GetLevelsWonCount() - 1));
    // The claim is recorded before the show starts, not at its end.
    manager.SetClaimedChallengeReward();
    SetCardsData(kUnclaimedCardsDelay);
    _animator->Play("win_show");
  } else if (CheckForEndOfStreak()) {
    manager.SetClaimedStreakReward();
    // Not awaited: the coroutine waits in the background while the rest of this branch sets up the
    // view.
    ShowStreakReward();
    Get<SFXManager>().PlayDcWinState();
    SetCardsData(kUnclaimedCardsDelay);
    winStateGoalLeftChar->SetText(std::to_string(_dc->GetLevelsWonCount() - 1));
    // This branch does not play win_show, so the step up to the true count needs a timer of its
    // own.
    After(kLevelInfoDelay, [this] { SetLevelInfo(); });
    _dailyChallengePopupManager->OnStateOpenedAfterDcEnd();
  } else {
    SetCardsData(kClaimedCardsDelay);
    Get<SFXManager>().PlayDcCompleted();
    _animator->Play("Idle");
  }
}

bool DcWinState::CheckForEndOfStreak() const {
  return !_dcStreak->GetIsClaimedReward() && _dcStreak->IsWeekWon();
}

void DcWinState::SetDcRewards() {
  // Without a reward screen the win sound is skipped too.
  if (!_dcRewardScreen) return;
  Get<SFXManager>().PlayDcWinState();
  _dcRewardScreen->SetData(_dc->GetDailyRewards());
  _dcRewardScreen->Pop(kRewardPopDelay);
}

void DcWinState::SetLevelInfo() {
  winStateGoalLeftChar->SetText(std::to_string(_dc->GetLevelsWonCount()));
  kit::Bump(*winStateGoalLeftChar, 0.3f);
}

Task<> DcWinState::ShowStreakReward() {
  const auto& rewards = _dcStreak->GetWeeklyRewards();
  if (rewards.empty()) co_return;
  // Copied before the first wait, so the later steps do not depend on the manager's list staying
  // as it is.
  const DailyChallengeReward reward = rewards.front();
  co_await WaitMs(kStreakRewardWaitMs);
  if (reward.type == REWARD::GIFT_BOX) {
    // A gift closes the screen from its own claimed event, so the banner steps below must not run
    // for it.
    co_await ShowStreakGift(reward.source);
    co_return;
  }
  if (_streakBanner) _streakBanner->PlayRewardAnimation();
  _dailyChallengePopupManager->FadeOutBackground(kBackgroundFadeSeconds);
  // Together with the first wait, the screen closes about 6.85 seconds after the start (4000 +
  // 2850 ms).
  co_await WaitMs(kBannerWinMs);
  if (_streakBanner) _streakBanner->Reset();
  SetFlyingReward(reward);
  CloseScreen();
}

Task<> DcWinState::ShowStreakGift(int giftId) {
  MainSceneManager& scene = *Find<MainSceneManager>();
  // The gift goes on the front canvas, outside the popup, so it stays up when the popup's main
  // object is hidden below. CloseScreen turns that canvas off again.
  _gift = scene.FrontCanvasTransform().Add<Gift>();
  _gift->Stretch();
  scene.ToggleFrontCanvas(true);
  if (_streakBanner) _streakBanner->SetActiveGiftImage(false);
  _gift->SetGiftData(giftId);
  _gift->GiftClaimed.Subscribe(*this, [this] {
    if (_gift) _gift->Destroy();
    CloseScreen();
  });
  // Gives the gift half a second to appear before the popup behind it goes.
  co_await WaitMs(kGiftHideMs);
  _dailyChallengePopupManager->ToggleMainObject(false);
  _dailyChallengePopupManager->FadeOutBackground(kBackgroundFadeSeconds);
}

void DcWinState::SetFlyingReward(const DailyChallengeReward& reward) {
  HomeManager& home = *Find<HomeManager>();
  // Only the gold and the diamond cards have art here; other cards fly nothing.
  const auto cardArt = [this](int cardType) -> const Sprite* {
    if (cardType == kGoldCardType) return &_cardsSprites[0];
    if (cardType == kDiamondCardType) return &_cardsSprites[1];
    return nullptr;
  };
  switch (reward.type) {
    case REWARD::CASH:
      Make<ClaimCashFlow>(reward.amount, home.cashBalanceManager, home.CenterTransform())
          .StartAnimation();
      break;
    case REWARD::CARD:
      if (const Sprite* art = cardArt(reward.source)) {
        Make<ClaimNewCardsFlow>(*art, reward.amount, false, true);
      }
      break;
    case REWARD::PACK:
      if (const Sprite* art = cardArt(reward.source)) {
        // A pack takes its number of cards from the user's settings, whereas a single card reward
        // uses its own amount.
        const int amount = Get<SettingsManager>().GetUserSettings().cards_amount_return;
        Make<ClaimNewCardsFlow>(*art, amount, false, true);
      }
      break;
    case REWARD::CASH_MULTIPLIER:
      Make<GenericClaimRewardFlow>(_multiplier, REWARD_TYPE::CASH_MULTIPLIER, reward.amount);
      break;
    default:
      break;
  }
}

void DcWinState::CloseScreen() {
  Find<MainSceneManager>()->ToggleFrontCanvas(false);
  _dailyChallengePopupManager->CloseScene();
}

}  // namespace mm
