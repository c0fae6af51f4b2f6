/*
 * Shows one promotion as a home icon with a countdown, and opens its offer at a press.
 * SetPromotionData must come before the methods that read the record: it stores the record and its
 * id, decides how the icon appears, picks the picture and starts the timer. A reward flies a coin
 * to the icon, which pulses when the flight calls back. The button is in the home's lock list from
 * creation until destruction. PopupRewardPrefab is separate: a small row with a picture and an
 * amount, inactive until it gets its data.
 */
#include "meta/events/home/promotion_container_manager.h"

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "home/audio/haptics_manager.h"
#include "home/effects/flying_effect_view.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/appearing_icon.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/messages/tournament_container_message_view.h"
#include "meta/events/promotions/promotion_manager.h"
#include "shop/promotions/promotion_popups.h"

namespace mm {
namespace {

constexpr float kIconSize = 176;
constexpr int kBubbleDelayMs = 1000;
constexpr int kBubbleMs = 2300;

}  // namespace

void PromotionContainerManager::Build() {
  SetSize({190, 236});
  _appearingIcon = Add<AppearingIcon>();
  promBtn =
      Placed(_appearingIcon->Add<kit::Pressable>(),
             {.name = "PromotionButton", .at = {0, 22}, .width = kIconSize, .height = kIconSize});
  promBtn->OnClick([this] { OpenPopup(); });
  // At 176 * 1.25 = 220 wide, the glow reaches 22 past the picture on each side.
  kit::Glow(promBtn->Face(), kit::Pink.top.WithAlpha(0.35f), {.width = kIconSize * 1.25f});
  iconImage = kit::Picture(promBtn->Face(), Sprite(), {.width = kIconSize, .height = kIconSize});
  // The coin flights start from this empty group, 600 units away on the timer's side of the icon.
  _rewardOriginPosition = kit::Group(*this, {.at = {0, -600}});
  _bubblePositionTransform = kit::Group(*this, {.anchor = Anchor::Left, .at = {-10, 20}});
  promotionTimer =
      Placed(_appearingIcon->Add<TimerRemainningTime>(), {.at = {0, -92}, .width = 190});
  Node& face = promBtn->Face();
  _containerAnimation =
      Make<Animator>()
          .Define("icon_collect",
                  Clip(0.5f).Scale(
                      face, {{0, 1}, {0.12f, 1.25f, Ease::OutCubic}, {0.5f, 1, Ease::OutBack}}))
          .Define("icon_idle", Clip(0.1f).Scale(face, {{0, 1}, {0.1f, 1}}));
}

void PromotionContainerManager::OnCreate() {
  HomeManager& home = *Find<HomeManager>();
  home.buttonsToLock.push_back(*promBtn);
  // The home may already be locked when an icon is added, so the button takes on the present state
  // and does not wait for the next change.
  promBtn->SetInteractable(!home.IsHomeInteractionLocked());
  promotionTimer->OnTimerEnded.Subscribe(*this, &PromotionContainerManager::OnPromotionEnded);
}

void PromotionContainerManager::OnStart() {
  // Only a banked promotion in its last stretch warns the player. Without a record by now, no
  // bubble comes.
  if (_promotionData && _promotionData->IsBanked() &&
      _promotionData->durationLeft <= SHOW_BUBBLE_TIME) {
    ShowMessageBubble();
  }
}

void PromotionContainerManager::OnDestroy() {
  // The home may be gone before its icons are. The sweep also drops references to other buttons
  // that no longer exist.
  if (const Ref<HomeManager> home = Find<HomeManager>()) {
    std::erase_if(home->buttonsToLock, [this](const Ref<Button>& button) {
      return !button || button.Get() == promBtn.Get();
    });
  }
}

void PromotionContainerManager::SetPromotionData(const PromotionPtr& promotion) {
  _promotionData = promotion;
  _promotionId = promotion->promotionId;
  HandleIconAppearance();
  SetIcon();
  promotionTimer->StartTimer(promotion->durationLeft);
  const std::string coin = promotion->assets.goalIcon;
  // Without a goal icon name there is nothing to load, and the flights get an empty sprite.
  _promotionsFlyingReward =
      coin.empty() ? Sprite() : Get<AssetDownloader>().GetAssetFromResources(coin, true);
}

void PromotionContainerManager::HandleIconAppearance() {
  if (_promotionData->shownInHome) return _appearingIcon->ShowIconImmediately();
  // Recorded by id, so _promotionId must be set before this method runs.
  Get<DataManager>().promotionInstance->SetShownPromotionInHome(_promotionId);
  _appearingIcon->ShowIconWithAnimation();
}

void PromotionContainerManager::SetIcon() {
  const Promotion& promotion = *_promotionData;
  // Only a banked promotion can change its picture: at 500 of 500 it takes altHomeIcon, at 450 of
  // 500 it keeps homeIcon.
  const bool isFull = promotion.IsBanked() && promotion.currentCashSum == promotion.maxCashAmount;
  Get<AssetDownloader>().SetImageFromUrl(
      isFull ? promotion.assets.altHomeIcon : promotion.assets.homeIcon, *iconImage);
}

Task<> PromotionContainerManager::ShowMessageBubble() {
  // The wait comes before the scene check, which gives a greeting popup time to load and be
  // noticed.
  co_await WaitMs(kBubbleDelayMs);
  // The bank's own popup, which the home may open as it greets the player, already says it.
  if (_promotionData && Scenes().IsLoaded(PromotionPopups::SceneName(*_promotionData))) co_return;
  auto& bubble =
      Placed(_bubblePositionTransform->Add<TournamentContainerMessageView>(
                 TournamentContainerMessageView::kBigWidth, kit::SpeechBubble::Tail::Right,
                 "Your piggy bank is about to break!\nGrab it before it's gone."),
             {.pivot = Anchor::Right});
  // Above the home and its bars, under any popup that opens while it shows.
  bubble.SetSortOrder(kit::Order::Popup - 1);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  co_await WaitMs(kBubbleMs);
  bubble.Destroy();
}

Task<> PromotionContainerManager::ShowIconWithAnimation() {
  co_await WaitMs(300);
  co_await AnimateContainerScale();
}

Task<> PromotionContainerManager::AnimateContainerScale() {
  _containerAnimation->Play("icon_collect");
  co_await WaitMs(COLLECT_ANIMATION_DURATION);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Brings the face back to scale 1, whatever point the collect clip had reached.
  _containerAnimation->Play("icon_idle");
}

void PromotionContainerManager::OnPromotionReward(float delaySeconds) {
  // Not awaited: the flight waits out its delay by itself, 0.5 s becoming 500 ms. SetIcon
  // therefore runs straight away and reads the bank's current sum, not the one at the coin's
  // landing.
  OnPromotionRewardTask(static_cast<int>(delaySeconds * 1000));
  SetIcon();
}

Task<> PromotionContainerManager::OnPromotionRewardTask(int delayMs) {
  co_await WaitMs(delayMs);
  auto& flight = Add<GlowedFlyingRewardEffectView>();
  // The pulse is tied to the flight's callback and not to a fixed time, so it follows the length
  // of the flight.
  flight.SetAndShowReward(_promotionsFlyingReward, *_rewardOriginPosition,
                          {this, [this] { AnimateContainerScale(); }});
}

void PromotionContainerManager::OpenPopup() {
  // With a games port manager, the offer opens at once, without the home's check and without
  // marking a popup as open.
  if (Get<PlatformGames>().gamesPortManager) {
    ShowInnerPopup();
    return;
  }
  HomeManager& home = *Find<HomeManager>();
  if (!home.CanShowPopupOnHome()) return;
  // The offer's popup clears the mark when it closes; one that does not open leaves it clear.
  home.IsHomePopupsOpen =
      PromotionPopups::Open(*this, _promotionId, PromotionPopups::Opening::HomeButton);
}

bool PromotionContainerManager::ShowInnerPopup(Callback<> closed) {
  // The result says whether a popup opened. HomePromotionsManager relies on it: on false it ends
  // its turn itself instead of waiting for closed.
  return PromotionPopups::Open(*this, _promotionId, PromotionPopups::Opening::Immediate, {},
                               std::move(closed));
}

void PopupRewardPrefab::Build() {
  SetSize({220, 90});
  rewardImage = kit::Picture(*this, "icons/cash",
                             {.anchor = Anchor::Left, .at = {45, 0}, .width = 80, .height = 80});
  amount = kit::Label(*this, "", kit::InkText(44),
                      {.anchor = Anchor::Left, .at = {150, 0}, .width = 130});
  SetActive(false);
}

void PopupRewardPrefab::SetData(int val, int boosterId) {
  amount->SetNumber(val);
  // A boosterId of -1 leaves the picture as it is, which is cash on a new row. SetData(3, 2) shows
  // 3 beside booster_no_bg_2, and SetData(100, -1) on a new row shows 100 beside the cash.
  if (boosterId != -1)
    rewardImage->SetSprite("boosters_icons/booster_no_bg_" + std::to_string(boosterId));
  SetActive(true);
}

}  // namespace mm
