/*
 * Plays the level-up celebration in two clips and hands out what the completed level gave. The
 * order of calls matters: SetBadgeData, then PrepareBadgeForAnimation, then the start trigger,
 * whose clip calls RevealNewLevel on its way. The Claim button or a tap leads to
 * ClickOnLevelUpAnimation, which runs ClaimReward beside the closing. _progressionLevel, read in
 * SetCurrentSprites, decides both the pictures and what flies home.
 */
#include "cards/level_badge/level_up_badge.h"

#include "cards/decks_screen/decks_screen_manager.h"
#include "cards/level_badge/level_reward_art.h"
#include "cards/level_badge/ui_badge_with_progress.h"
#include "cards/play_deck/deck_orders.h"
#include "cards/progression/progression_manager.h"
#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "home/screen/home_manager.h"
#include "home/widgets/badge_animations_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kFullRing = 100;
// Also the length of the close clip, so ClaimReward waits that long before anything flies.
constexpr float kBeforeClaimSeconds = 0.5f;
constexpr float kBoosterFlightSeconds = 0.8f;
constexpr float kAfterClaimSeconds = 0.5f;
constexpr float kRevealAt = 1;
constexpr float kRewardAt = 1.5f;
// The mask fades for 0.4 s from here, which ends at 2.3, the length of the start clip.
constexpr float kClaimableAt = 1.9f;
// The fan ranks above this one shine in another light.
constexpr int kLastGoldenBadge = 6;

}  // namespace

void LevelUpBadge::Build() {
  Stretch();
  SetSortOrder(DeckOrder::kLevelUp);
  SetTouchable(true);
  _backdrop = kit::Fill(*this);
  _backdrop->Add<ColorFill>(kit::kNightTop, kit::kNightBottom).Stretch();
  kit::Rays(*_backdrop, kWhite.WithAlpha(0.12f), {.at = {0, -120}, .width = 2600});
  kit::ConfettiRain(*_backdrop);
  _title = kit::Ribbon(*this, "Level Up!", kit::Pink, {.at = {0, 730}}).Parent();
  _badgeHolder = kit::Group(*this);
  _glow = kit::Glow(*_badgeHolder, kit::Gold.top, {.width = 420});
  // As it isn't the home's badge, it doesn't listen for level-ups; this class turns its number
  // through ShowLevel.
  _badge = _badgeHolder->Add<UIBadgeWithProgress>(/*isHomeBadge=*/false);
  BuildReward();
  _claimButton = kit::Button(*this, "Claim", kit::Green, {.name = "ClaimLevelUp", .at = {0, -660}})
                     .OnClick([this] { ClickOnLevelUpAnimation(); });
  DefineClips();
}

void LevelUpBadge::BuildReward() {
  _reward = kit::Group(*this, {.at = {0, -150}});
  // The look rests on the constructor's flag, because the completed level isn't read until
  // SetCurrentSprites.
  kit::Glow(*_reward, (_isCashReward ? kit::Gold : kit::Pink).top, {.width = 860});
  _rewardImage = kit::Picture(*_reward, {}, {.width = 440, .height = 400});
  _rewardMask = kit::Picture(*_rewardImage, {}, {.width = 440, .height = 400});
  _rewardMask->SetAdditive(true);
  kit::Sparkles(*_reward, {.width = 640, .height = 480});
  kit::Label(*_reward, _isCashReward ? "You won" : "Unlocked", kit::TitleText(52),
             {.at = {0, 268}});
  _rewardName = kit::Picture(*_reward, {}, {.at = {0, -280}});
  kit::Bob(*_rewardImage);
}

void LevelUpBadge::DefineClips() {
  _animator = Make<Animator>();
  // The badge grows to 3.1 at 1 s, where the number changes, then shrinks to 1.7 and rises to 400,
  // clear of the reward that pops up at 1.5 s.
  _animator->Define("start", Clip(2.3f)
                                 .Alpha(*_backdrop, kit::FadeInKeys(0, 0.3f))
                                 .Scale(*_badgeHolder, {{0, 0},
                                                        {0.45f, 2.6f, Ease::OutBack},
                                                        {0.85f, 2.6f},
                                                        {kRevealAt, 3.1f},
                                                        {1.6f, 1.7f}})
                                 .Y(*_badgeHolder, {{1.15f, 60}, {1.6f, 400}})
                                 .Scale(*_title, kit::PopKeys(kRevealAt))
                                 .Scale(*_reward, kit::PopKeys(kRewardAt))
                                 .Alpha(*_rewardMask, kit::FadeOutKeys(kClaimableAt, 0.4f))
                                 .Alpha(*_glow, {{0.45f, 0.4f}, {kRevealAt, 1}, {1.6f, 0.6f}})
                                 .Scale(*_claimButton, kit::PopKeys(kClaimableAt))
                                 .At(kRevealAt, [this] { RevealNewLevel(); }));
  _animator->Define("close", Clip(kBeforeClaimSeconds)
                                 .Alpha(*this, kit::FadeOutKeys(0.1f, 0.35f))
                                 .Scale(*_claimButton, kit::ShrinkKeys()));
}

void LevelUpBadge::SetBadgeData(int badgeId) { _badge->SetBadgeData(badgeId); }

void LevelUpBadge::PrepareBadgeForAnimation() {
  // The stored level is already the new one: at 8 the badge starts with 7 and a full ring, and
  // RevealNewLevel turns it to 8. SetBadgeData also writes the stored level, so running it after
  // this would give the new number away.
  _badge->ShowLevel(Get<DataManager>().UserData().currentLevel - 1, kFullRing);
  _glow->SetColor((_badge->BadgeId() <= kLastGoldenBadge ? kit::Gold : kit::Blue).top);
  SetCurrentSprites();
}

void LevelUpBadge::SetCurrentSprites() {
  auto& hub = Get<DataManager>();
  _progressionLevel = hub.progressionManager->GetCompletedLevel().value_or(ProgressionLevel());
  const LevelRewardArt art = RewardArtOf(_progressionLevel);
  // Without an image the whole group goes, its glow and caption included.
  _reward->SetActive(!art.image.empty());
  _rewardImage->SetSprite(art.image);
  _rewardMask->SetSprite(art.mask);
  _rewardName->SetSprite(art.name);
  // Cash is claimed during the preparation and doesn't wait for the Claim button; _isClaimed
  // doesn't guard this call.
  if (_progressionLevel.IsCashReward()) {
    hub.progressionManager->ClaimLevelUpReward(_progressionLevel.levelUpRewards);
  }
}

void LevelUpBadge::RevealNewLevel() {
  _badge->ShowLevel(Get<DataManager>().UserData().currentLevel, kFullRing);
  kit::Burst(*this, _badge->GlobalPosition(), kit::Gold.top, 480);
}

void LevelUpBadge::SetTrigger(const std::string& trigger) { _animator->SetTrigger(trigger); }

// Once the prize shows, a tap anywhere claims it.
void LevelUpBadge::OnPointerUp(const PointerEvent&) {
  // Taps are ignored until the start clip ends; the button calls the claim directly and isn't held
  // back by this test.
  if (!_animator->IsPlaying("start")) ClickOnLevelUpAnimation();
}

void LevelUpBadge::ClickOnLevelUpAnimation() {
  // Button and screen tap both lead here, and only the first may pass, or the reward would fly
  // twice.
  if (_isClaimed) return;
  _isClaimed = true;
  ClaimReward();
  Find<BadgeAnimationsManager>()->CloseAnimation();
}

Task<> LevelUpBadge::ClaimReward() {
  co_await WaitSeconds(kBeforeClaimSeconds);
  FlyRewardHome();
  // With a booster the waits add up to 1.8 s, with anything else to 1 s.
  if (_progressionLevel.UnlocksBooster()) co_await WaitSeconds(kBoosterFlightSeconds);
  co_await WaitSeconds(kAfterClaimSeconds);
  Find<BadgeAnimationsManager>()->CloseBadgeAfterAnimation();
}

void LevelUpBadge::FlyRewardHome() {
  const ProgressionLevel& row = _progressionLevel;
  const auto feature = static_cast<FEATURES>(row.unlockFeatureId);
  const bool isDeck = !row.HasFeature() && !row.levelUpRewards.empty() && !row.IsCashReward();
  // A deck, which is a reward that is neither a feature nor cash, flies by the booster's flow with
  // its own picture. A feature that is neither a booster nor a card tier matches no branch, and
  // nothing flies.
  if (row.UnlocksBooster() || isDeck) {
    Make<GenericClaimRewardFlow>(_rewardImage->GetSprite(), REWARD_TYPE::UNLIMITED_BOOSTER);
  } else if (IsTierFeature(feature)) {
    Make<ClaimNewCardsFlow>(TierCardSprite(TierOfFeature(feature)), 1, /*isRefill=*/false,
                            /*isPackManagerAction=*/false);
  } else if (row.IsCashReward()) {
    HomeManager& home = *Find<HomeManager>();
    home.Make<ClaimCashFlow>(row.FirstReward().value, home.cashBalanceManager).StartAnimation();
  }
  // Fills the grid again so that it reads the deck's state anew.
  if (isDeck) Find<DecksScreenManager>()->SetScreenData();
}

}  // namespace mm
