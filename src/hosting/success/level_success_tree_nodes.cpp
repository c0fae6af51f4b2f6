/*
 * Turns the level-end JSON into the state of the reward screen. WalkSequenceTree fills a handler
 * with named actions and questions, parses the file and walks it. The actions write to shared
 * state: the accumulated config, the rewards animator's parameters, and the bonus and event
 * widgets, which are filled slot by slot. The order of the nodes therefore matters, for the
 * multiplier slots and for the tiles that tournaments and promotions share. If the walk gives no
 * stars to show, the credited amount is shown plainly instead.
 */
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/card_tier.h"
#include "hosting/flow/level_home.h"
#include "hosting/flow/platform_games.h"
#include "hosting/success/level_success_rewards_controller.h"
#include "hosting/success/sequence_tree.h"
#include "kit/kit.h"

namespace mm {
namespace {

// Builds the sprite names from the kind, so a new kind needs pictures under those names: "gold"
// gives "level_end/bonus_gold" and "level_end/headline_gold". The values are in the field order of
// BonusRewardActionVisualData: Bg, Reward, Headline, BgColors.
BonusRewardActionVisualData BonusLook(const std::string& kind, Sprite icon, const kit::Hue& hue) {
  return {"level_end/bonus_" + kind,
          std::move(icon),
          "level_end/headline_" + kind,
          {hue.top, hue.bottom}};
}

// Gold is also the fallback: a tier that is neither diamond nor silver gets its own card picture
// on the gold look.
BonusRewardActionVisualData CardLook(int cardType) {
  const Sprite card = TierCardSprite(cardType);
  if (cardType == kDiamondTier) return BonusLook("diamond", card, kit::Blue);
  if (cardType == kSilverTier) return BonusLook("silver", card, kit::Grey);
  return BonusLook("gold", card, kit::Gold);
}

BonusRewardActionVisualData DifficultyLook(LEVEL_DIFFICULTY difficulty) {
  return difficulty == LEVEL_DIFFICULTY::VERY_HARD
             ? BonusLook("very_hard", "level_end/icon_very_hard", kit::Violet)
             : BonusLook("hard", "level_end/icon_hard", kit::Red);
}

// An action that cannot fail.
SequenceTreeHandler::Action Plain(std::function<void()> action) {
  // The node is ignored and the walk is told to go on.
  return [action = std::move(action)](const SequenceNode&) {
    action();
    return true;
  };
}

}  // namespace

// Success takes three things: a file that parses, a walk that no action stopped, and a star value
// above zero. The last is tested apart because a walk passes over names it does not know, so a
// file without the base-amount step can be walked to its end.
void LevelSuccessRewardsController::WalkSequenceTree() {
  SequenceTreeHandler handler;
  AddActions(handler);
  AddQuestions(handler);
  const auto tree = SequenceTree::Parse(Get<PlatformGames>().GetLevelEndJsonConfigFile());
  BonusRewardConfig& config = _accumulatedBonusRewardConfig;
  if (tree && handler.HandleNodes(tree->Root) && config.StarValue > 0) return;

  // The game is gone already, so the claim must be offered whatever the file holds.
  WexaLogger::LogError(*this, "The level-end sequence tree is broken; showing the plain rewards");
  // A walk may have stopped halfway, so what it gathered is dropped before the credited amount is
  // set, and "multy" goes back to 0 to take back any multiplier step already asked for.
  config = {};
  config.SetBaseValues(_credited.Amount(), _credited.Amount());
  ShowAmounts(config.StarValue, config.DiscoBallValue);
  _rewardsAnimator->SetInt("multy", 0);
}

// The keys must match the node names in the JSON. The lambdas capture this, and the handler that
// holds them lives only as long as WalkSequenceTree.
void LevelSuccessRewardsController::AddActions(SequenceTreeHandler& handler) {
  auto& actions = handler.actions;
  actions["ShowVipStar"] =
      Plain([this] { SetMainAnimationAssets("level_end/diamond", "level_end/diamond_glow"); });
  actions["ShowRegularStar"] =
      Plain([this] { SetMainAnimationAssets("level_end/star", "level_end/star_glow"); });
  actions["PlayDiscoBallAndStarsAnimation"] = [this](const SequenceNode& node) {
    // A question node never reads its amounts from the JSON, so they would be 0 here; the walk
    // stops and the plain rewards are shown.
    if (node.IsQuestion()) return false;
    _accumulatedBonusRewardConfig.SetBaseValues(node.StarsAmount, node.DiscoBallAmount);
    ShowAmounts(node.StarsAmount, node.DiscoBallAmount);
    return true;
  };
  actions["PlayWinsMultiplierAnimation"] =
      Plain([this] { PlayBonusStep(_credited.cardFactor, CardLook(_cardType)); });
  actions["PlayHardLevelAnimation"] =
      Plain([this] { PlayBonusStep(_credited.difficultyMultiplier, DifficultyLook(_difficulty)); });
  actions["PlayDoubleRewardMultiplierAnimation"] = Plain([this] {
    PlayBonusStep(_credited.timerMultiplier,
                  BonusLook("double", "level_end/icon_double", kit::Green));
  });
  actions["PlayDcAnimation"] = Plain([this] {
    _dcCardContainer->SetActive(true);
    _rewardsAnimator->SetBool("events", true);
  });
  actions["PlayTournamentsAnimation"] = Plain([this] { PlayTournamentsAnimation(); });
  // Named like a question but registered as an action: a node of this name runs the step, and its
  // Yes and No are not followed.
  actions["IsPromotionReward"] = Plain([this] { PlayPromotionAnimation(); });
}

// These only choose the branch. The factor shown comes from what was credited, so a hard level can
// answer yes and still show no step when its factor is 1.
void LevelSuccessRewardsController::AddQuestions(SequenceTreeHandler& handler) {
  handler.questions = {
      {"IsVipMode", [this] { return Get<LevelHome>().IsVipMode(); }},
      {"IsDcReward", [this] { return Get<DataManager>().HasDailyChallengeReward(); }},
      {"IsWinMultiplierCard", [this] { return _cardType != kRegularTier; }},
      {"IsHardLevelMultiplier", [this] { return _difficulty != LEVEL_DIFFICULTY::REGULAR; }},
      {"IsDoubleRewardMultiplier", [this] { return _credited.timerMultiplier > 1; }},
      {"IsTournamentsReward",
       [this] { return !Get<DataManager>().GetTournamentLevelEndIcons().empty(); }},
  };
}

void LevelSuccessRewardsController::SetMainAnimationAssets(const Sprite& icon, const Sprite& glow) {
  _mainRewardIconImage->SetSprite(icon);
  _mainRewardGlowImage->SetSprite(glow);
}

void LevelSuccessRewardsController::PlayBonusStep(int multiplier,
                                                  const BonusRewardActionVisualData& look) {
  // Without the difficulty table a hard level pays no more than another.
  if (multiplier == 1) return;
  // The factor goes into the totals before a slot is looked for, so it counts even when no widget
  // is left to show it.
  _accumulatedBonusRewardConfig.AddRewards(multiplier);
  const int slot = _accumulatedBonusRewardConfig.GetAndIncrementNextRewardOrder();
  if (slot >= std::ssize(_bonusRewardControllers)) return;
  // Slots count from 0 and "multy" from 1, with 0 for no multiplier: the first step takes slot 0
  // and sets 1.
  _rewardsAnimator->SetInt("multy", slot + 1);
  _bonusRewardControllers[slot]->SetRewardData(look, multiplier);
}

// Fills the tiles from the front; icons beyond the last tile are dropped.
void LevelSuccessRewardsController::PlayTournamentsAnimation() {
  _rewardsAnimator->SetBool("events", true);
  auto slot = _tournamentsRewardsController.begin();
  for (const auto& [icon, amount] : Get<DataManager>().GetTournamentLevelEndIcons()) {
    if (slot == _tournamentsRewardsController.end()) return;
    (*slot)->SetRewardData(amount, icon);
    (*slot++)->SetActive(true);
  }
}

// Fills the same tiles from the back and stops at the first one in use. With three tiles and two
// tournaments, one promotion fits, in the last tile. This relies on the tournaments step having
// run before, as that step does not look whether a tile is taken.
void LevelSuccessRewardsController::PlayPromotionAnimation() {
  _rewardsAnimator->SetBool("events", true);
  auto slot = _tournamentsRewardsController.rbegin();
  for (const auto& [icon, cash] : Get<DataManager>().GetBankedPromotionLevelEndIcons()) {
    if (slot == _tournamentsRewardsController.rend() || (*slot)->IsActiveSelf()) return;
    (*slot)->SetRewardData(cash, icon);
    (*slot++)->SetActive(true);
  }
}

}  // namespace mm
