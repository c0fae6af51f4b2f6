/*
 * Shows one reward as a picture with an amount, plays its sounds and removes itself when its time
 * is up. SetRewardData is the entry: it stores the reward, starts the timer, fills in the content
 * and picks the animation. Clip callbacks then play the sounds and, for a doubled reward, replace
 * the amount midway. _currentReward is what those callbacks read, so it is set before an animation
 * starts.
 */
#include "meta/vip_board/board/gift_bag_reward.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "core/logging/wexa_logger.h"
#include "hosting/boosters/booster_face.h"
#include "kit/kit.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kPictureSize = 300;
constexpr float kOpenSeconds = 0.45f;
// The doubled amount appears at 1.5 seconds and the pop-up goes at 3.7, which leaves 2.2 seconds
// to read it.
constexpr float kDoubleAt = 1.5f;

// For these types the amount is a length of time, and SetAmount adds minutes to it.
bool IsTimed(REWARD_TYPE type) {
  return type == REWARD_TYPE::CASH_MULTIPLIER || type == REWARD_TYPE::UNLIMITED_BOOSTER ||
         type == REWARD_TYPE::UNLIMITED_CARDS;
}

// Sprites by card type, from 1.
Sprite CardSprite(int cardType) { return "cards/" + std::to_string(cardType); }

}  // namespace

void GiftBagReward::Build() {
  Stretch();
  SetIgnoresInput(true);
  _body = kit::Group(*this, {.name = "GiftBagReward", .at = {0, 120}, .width = 600, .height = 600});
  kit::Rays(*_body, kit::Gold.top.WithAlpha(0.55f), {.width = 760});
  kit::Glow(*_body, kit::Gold.top.WithAlpha(0.8f), {.width = 520});
  _rewardImage =
      kit::Picture(*_body, {}, {.at = {0, 40}, .width = kPictureSize, .height = kPictureSize});
  _amount = kit::Label(*_body, "", kit::GoldText(110), {.at = {0, -170}, .width = 560});
  _animator = Make<Animator>();
  // The clips point at the body, picture and label, so those must exist by now.
  DefineClips();
}

void GiftBagReward::DefineClips() {
  _animator->Define("open", Clip(kOpenSeconds)
                                .Scale(*_body, kit::PopKeys(0, kOpenSeconds))
                                .Alpha(*_body, kit::FadeInKeys(0, 0.15f))
                                .At(0.1f, [this] { PlayItemSfx(); }));
  _animator->Define("x2", Clip(kDoubleAt + 0.4f)
                              .Scale(*_body, kit::PopKeys(0, kOpenSeconds))
                              .Alpha(*_body, kit::FadeInKeys(0, 0.15f))
                              .Scale(*_amount, kit::PulseKeys(kDoubleAt - 0.2f, 0.6f, 0.4f))
                              .At(0.1f, [this] { PlayItemSfx(); })
                              .At(kDoubleAt - 0.1f, [this] { PlayX2Sfx(); })
                              .At(kDoubleAt, [this] { DoubleAmount(); }));
  _animator->Define("card", Clip(kOpenSeconds + 0.6f)
                                .Scale(*_body, kit::PopKeys(0, kOpenSeconds))
                                .Alpha(*_body, kit::FadeInKeys(0, 0.15f))
                                .Rotation(*_rewardImage, kit::ShakeKeys(kOpenSeconds, 0.5f, 8))
                                .At(0.1f, [this] { PlayItemSfx(); }));
  // Setting the "x2" flag to true leads to the doubling clip, whichever name was played before.
  _animator->When("x2", 1, "x2");
}

void GiftBagReward::SetRewardData(SFXBridge& sfxBridge, std::optional<BoardReward> reward,
                                  std::function<void()> hitAction) {
  _sfxBridge = sfxBridge;
  // The service is asked only when there is a reward, so an empty pop-up is never doubled.
  const bool doubled = reward && Get<DataManager>().boardService->RewardsMultiplier();
  _currentReward = reward;
  // An empty action leaves one given earlier in place.
  if (hitAction) _playLeaderboardPlayerHitAnimation = std::move(hitAction);
  // Started before the early return below, so that a pop-up without a reward also closes.
  OpenTimer(doubled);
  _animator->Play("open");
  if (!reward) return;
  SetRewardImage(reward->Type, reward->Source);
  SetOriginalAmount(*reward);
  _animator->SetBool("x2", doubled);
  // A doubled card keeps the "x2" clip; playing "card" here would replace it and skip
  // DoubleAmount.
  if (reward->Type == REWARD_TYPE::VIP_CARD && !doubled) _animator->Play("card");
}

void GiftBagReward::SetRewardImage(REWARD_TYPE type, int source) {
  Sprite sprite;
  switch (type) {
    case REWARD_TYPE::CASH:
      sprite = "icons/cash";
      break;
    case REWARD_TYPE::CARD:
    // A pack is drawn with the same card sprites, chosen by its source.
    case REWARD_TYPE::PACK:
      sprite = CardSprite(source);
      break;
    case REWARD_TYPE::CASH_MULTIPLIER:
      sprite = "vip_board/x2";
      break;
    case REWARD_TYPE::UNLIMITED_BOOSTER:
      sprite = BoosterIconSprite(source);
      break;
    case REWARD_TYPE::DICE:
      sprite = "vip_board/die_6";
      break;
    case REWARD_TYPE::VIP_CARD:
      sprite = "vip_board/vip_card";
      break;
    case REWARD_TYPE::UNLIMITED_CARDS:
      sprite = "icons/infinity";
      break;
    default:
      // An unknown type is logged and the picture stays as it was; the amount is still set by the
      // caller.
      AppLog::ToFirebase(*this,
                         fmt::format("Vip bag reward exception. reward type: {} reward source {}",
                                     static_cast<int>(type), source));
      return;
  }
  _rewardImage->SetSprite(std::move(sprite));
}

void GiftBagReward::SetOriginalAmount(const BoardReward& reward) {
  SetAmount(reward.Type, WithThousands(reward.Amount));
}

void GiftBagReward::SetAmount(REWARD_TYPE type, const std::string& text) {
  // 15 of a timed reward reads "15 min!"; other rewards show the bare number.
  _amount->SetText(IsTimed(type) ? text + " min!" : text);
}

void GiftBagReward::DoubleAmount() {
  if (!_currentReward) return;
  // Computed from the stored reward, not from the label, so 15 becomes 30 and a second call would
  // still give 30.
  SetAmount(_currentReward->Type, WithThousands(_currentReward->Amount * 2));
}

void GiftBagReward::PlayItemSfx() {
  // The bridge arrives with SetRewardData; until then there is no sound.
  if (!_sfxBridge) return;
  const bool isCard = _currentReward && _currentReward->Type == REWARD_TYPE::VIP_CARD;
  isCard ? _sfxBridge->PlayVipCardItemSfx() : _sfxBridge->PlayVipItemSfx();
}

void GiftBagReward::PlayX2Sfx() {
  if (_sfxBridge) _sfxBridge->PlayVipItemX2Sfx();
}

// Waits belong to this node, so a pop-up destroyed early cancels its own timer.
Task<> GiftBagReward::OpenTimer(bool isDoubled) {
  co_await WaitMs(isDoubled ? kShownDoubledMs : kShownMs);
  // The action runs as the pop-up leaves, and before Destroy because this node owns it.
  if (_playLeaderboardPlayerHitAnimation) _playLeaderboardPlayerHitAnimation();
  Destroy();
}

}  // namespace mm
