#pragma once

#include <vector>

#include "core/settings/consts.h"
#include "engine/core/cancellation.h"
#include "hosting/flow/level_reward.h"
#include "hosting/success/bonus_reward_config.h"
#include "hosting/success/reward_widgets.h"

namespace mm {

class Animator;
class AudioSource;
class Button;
class Clip;
class FlashingText;
struct SequenceTreeHandler;

// The reward screen of a won level. The sequence tree decides what it shows; the amounts then
// count up multiplier by multiplier, and a tap claims them.
class LevelSuccessRewardsController : public Node {
 public:
  // `isSkipped` goes straight to the final amounts.
  Task<> StartLevelEndSequence(bool isSkipped);

 private:
  static constexpr int MAIN_ANIMATION_DURATION = 2050;
  static constexpr int MULTIPLIERS_ANIMATIONS_DELAY_DURATION = 710;
  static constexpr int MULTIPLIER_ANIMATION_INTERVAL = 1800;
  static constexpr int HIDE_ANIMATION_DURATION = 400;

  // The view.
  void Build() override;
  void BuildMainReward();
  void BuildTiles();
  void BuildClaim();
  Clip ShowClip();
  Clip HideClip();

  // What the sequence tree's names stand for.
  void WalkSequenceTree();
  void AddActions(SequenceTreeHandler& handler);
  void AddQuestions(SequenceTreeHandler& handler);
  void SetMainAnimationAssets(const Sprite& icon, const Sprite& glow);
  void PlayBonusStep(int multiplier, const BonusRewardActionVisualData& look);
  void PlayTournamentsAnimation();
  void PlayPromotionAnimation();

  // The sequence.
  void OnCreate() override;
  void ShowAmounts(int stars, int discoBalls);
  Task<> ShowLevelEndMultipliers();
  Task<> PlayTournamentsSounds();
  void OnSkipClicked();
  Task<> ShowTapToClaim();
  Task<> OnClaimClicked();

  Ref<Node> _overlay, _content, _ribbon, _mainReward, _tiles, _dcCardContainer, _claimButton;
  Ref<Image> _mainRewardIconImage, _mainRewardGlowImage;
  Ref<Text> _starsAmountText, _discoBallAmountText;
  std::vector<Ref<EndOfLevelBonusRewardController>> _bonusRewardControllers;
  std::vector<Ref<EndOfLevelEventRewardController>> _tournamentsRewardsController;
  Ref<Button> _claimTapAreaButton;
  Ref<FlashingText> _tapToClaimText;
  Ref<Animator> _rewardsAnimator;
  Ref<AudioSource> _audioSource;

  // Taken as the scene opens: putting the game away resets the host, and the win has already
  // dealt the next level.
  LevelReward _credited;
  LEVEL_DIFFICULTY _difficulty = LEVEL_DIFFICULTY::REGULAR;
  int _cardType = 0;

  BonusRewardConfig _accumulatedBonusRewardConfig;
  CancellationSource _cancellationTokenSource;
  bool _canSkip = false;
};

}  // namespace mm
