/*
 * Builds the nodes of the reward screen and the two clips that move them. Build leaves the screen
 * inactive and its claim area locked until the controller's sequence opens them. The clips take
 * their times from the same millisecond constants as the controller's waits, so the two run side
 * by side without signalling each other. A change to one of these constants therefore moves both.
 */
#include <array>

#include "home/audio/haptics_manager.h"
#include "hosting/decor/flashing_text.h"
#include "hosting/success/level_success_rewards_controller.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kMainRewardSpot{0, 110};
// Clear of the ribbon's tails above and of the screen's sides on the narrowest phone.
constexpr std::array<Vec2, 3> kBonusSpots{{{-375, 250}, {375, 250}, {-375, 20}}};
constexpr float kDockedBonusScale = 0.85f;
constexpr const char* kPrompt = "Tap to claim";
constexpr float kPromptSize = 68;
constexpr float kSteadyPromptAlpha = 0.55f;
constexpr int kEventSlots = 4;
constexpr float kMaxTilesWidth = 1020;
constexpr float kFirstTileTime = 0.8f;
constexpr float kTileGapSeconds = 0.225f;

float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

}  // namespace

void LevelSuccessRewardsController::Build() {
  Stretch();
  // StartLevelEndSequence switches the screen on, once it is ready to choose what to show.
  SetActive(false);
  _overlay = kit::Fill(*this);
  kit::NightBackdrop(*_overlay);
  kit::Rays(*_overlay, kWhite.WithAlpha(0.14f), {.at = kMainRewardSpot, .width = 3200});
  kit::ConfettiRain(*_overlay);

  _claimTapAreaButton = Add<Button>().OnClick([this] { OnClaimClicked(); });
  _claimTapAreaButton->Stretch();
  // Stays locked until ShowTapToClaim, so that a press during the show skips it and does not
  // claim.
  _claimTapAreaButton->SetInteractable(false);

  _content = kit::Fill(*this);
  BuildMainReward();
  // The node kept is the parent of the one that Ribbon returns, so ShowClip scales everything
  // under it.
  _ribbon = kit::Ribbon(*_content, "Well Done!", kit::Pink, {.at = {0, 540}}).Parent();
  BuildTiles();
  for (const Vec2 spot : kBonusSpots) {
    _bonusRewardControllers.push_back(
        Placed(_content->Add<EndOfLevelBonusRewardController>(), {.at = spot, .scale = 0}));
  }
  BuildClaim();

  _audioSource = Make<AudioSource>();
  _rewardsAnimator = Make<Animator>();
  // The show clip is defined by a function, as it depends on choices not made yet. The hide clip
  // depends on none and is made right here, which needs _content and _overlay to exist.
  _rewardsAnimator->Define("show", [this] { return ShowClip(); })
      .Define("levelEnd_hide", HideClip());
}

void LevelSuccessRewardsController::BuildMainReward() {
  _mainReward = kit::Group(*_content, {.at = kMainRewardSpot});
  _mainRewardGlowImage = kit::Picture(*_mainReward, "level_end/star_glow", {.width = 960});
  _mainRewardIconImage = kit::Picture(*_mainReward, "level_end/star", {.width = 500});
  // The pulse works on the icon and ShowClip scales its parent, so neither scale overwrites the
  // other.
  kit::Pulse(*_mainRewardIconImage, 0.04f, 2);
  kit::Sparkles(*_mainReward, {.width = 620, .height = 520});
  _starsAmountText =
      kit::Label(*_mainReward, "", kit::TitleText(140), {.name = "StarsWon", .at = {150, -140}});
}

void LevelSuccessRewardsController::BuildTiles() {
  using Tile = EndOfLevelEventRewardController;
  _tiles = kit::RowOf(*_content, 34, {.at = {0, -360}});
  auto& discoBalls = _tiles->Add<Tile>();
  discoBalls.SetIcon("icons/disco_ball");
  // The text belongs to the tile; keeping it here lets ShowAmounts and the count-up write into the
  // tile directly.
  _discoBallAmountText = discoBalls.Amount();
  _discoBallAmountText->SetName("DiscoBallsWon");

  auto& challenge = Placed(_tiles->Add<Tile>(), {.name = "DailyChallengeReward", .active = false});
  challenge.SetIcon("hud/daily_challenge");
  ShowRewardAmount(challenge.Amount(), 1);
  _dcCardContainer = challenge;
  // The event tiles are made ahead and stay inactive, so that an unused one takes no part in the
  // entrance.
  for (int i = 0; i < kEventSlots; ++i) {
    _tournamentsRewardsController.push_back(Placed(_tiles->Add<Tile>(), {.active = false}));
  }
}

void LevelSuccessRewardsController::BuildClaim() {
  // The caption is empty because the words are added to the face by hand below, in two layers.
  auto& button = kit::Button(
      *_content, "", kit::Green,
      {.name = "ClaimRewards", .at = {0, -690}, .width = 620, .height = 170, .active = false});
  _claimButton = button.OnClick([this] { OnClaimClicked(); });
  // The prompt flashes over a faint steady copy, so that the button is never blank; both are
  // white on ink, as every button's words are.
  const Spot words{.at = {0, 10}};
  kit::Label(button.Face(), kPrompt, kit::TitleText(kPromptSize), words)
      .SetAlpha(kSteadyPromptAlpha);
  _tapToClaimText =
      Placed(button.Face().Add<FlashingText>(kPrompt, kit::TitleText(kPromptSize), false), words);
}

// Made once the sequence tree has chosen the tiles and the multipliers.
Clip LevelSuccessRewardsController::ShowClip() {
  const int bonuses = _rewardsAnimator->GetInt("multy");
  const float interval = Seconds(MULTIPLIER_ANIMATION_INTERVAL);
  float time = Seconds(MAIN_ANIMATION_DURATION);
  // The length is taken before the loop below moves `time` on: two multipliers give 2.05 + 2 * 1.8
  // = 5.65 seconds.
  Clip clip(time + interval * static_cast<float>(bonuses));
  clip.Scale(*_ribbon, kit::PopKeys())
      .Scale(*_mainReward, kit::PopKeys(0.15f, 0.5f))
      .Rotation(*_mainRewardIconImage, {{0.15f, 140}, {0.75f, 0, Ease::OutBack}})
      .Scale(*_starsAmountText, kit::PopKeys(0.6f))
      .At(0.45f, [this] { Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY); });

  // Shrinks a row that is too wide but never enlarges one: 1275 wide gives 0.8, and 900 stays at
  // 1.
  _tiles->SetScale(std::min(1.f, kMaxTilesWidth / _tiles->Size().x));
  float tileTime = kFirstTileTime;
  for (Node* tile : _tiles->Children()) {
    // An inactive tile uses up no time, so the visible ones follow each other evenly, 0.18 seconds
    // apart. The last of six starts at 1.7 seconds, ahead of the first multiplier at 2.05.
    if (!tile->IsActiveSelf()) continue;
    clip.Scale(*tile, kit::PopKeys(tileTime, 0.3f));
    tileTime += kTileGapSeconds * 0.8f;
  }
  if (_rewardsAnimator->GetBool("events")) {
    clip.At(kFirstTileTime + kTileGapSeconds, [this] { PlayTournamentsSounds(); });
  }

  // Each multiplier bursts in over the star, and moves aside as its count-up begins.
  const float docked = Seconds(MULTIPLIERS_ANIMATIONS_DELAY_DURATION);
  // "multy" must not exceed 3, since the index runs through both the bonus controllers and
  // kBonusSpots.
  for (int i = 0; i < bonuses; ++i, time += interval) {
    Node& bonus = *_bonusRewardControllers[i];
    // The first bonus appears at 2.05 seconds, is full size at 2.3 and moves aside from 2.61 to
    // 2.86. The controller starts its count-up at 2.76, within that move. The second does the same
    // 1.8 seconds later, as the controller's interval is the same constant.
    clip.Scale(bonus, {{time, 0},
                       {time + 0.25f, 1.7f, Ease::OutBack},
                       {time + docked - 0.15f, 1.7f},
                       {time + docked + 0.1f, kDockedBonusScale}})
        .Position(bonus, {{time + docked - 0.15f, kMainRewardSpot + Vec2(0, 120)},
                          {time + docked + 0.1f, kBonusSpots[i]}});
  }
  return clip;
}

Clip LevelSuccessRewardsController::HideClip() {
  // OnClaimClicked waits for this same duration before it unloads the scene, and the times below
  // are shares of it, so the clip keeps fitting if the constant changes.
  const float seconds = Seconds(HIDE_ANIMATION_DURATION);
  return Clip(seconds)
      .Scale(*_content, kit::ShrinkKeys(0, seconds * 0.75f))
      .Alpha(*_overlay, kit::FadeOutKeys(seconds / 4, seconds * 0.75f));
}

}  // namespace mm
