/*
 * Shows a card sent by a friend and runs its collection from the tap to the removal of the panel.
 * The panel first slides or jumps into place, and then the gift container moves from the sliding
 * body to the panel itself. Collecting moves the container on to the target node, so it can play
 * its clip while the panel leaves the list. The onboarding uses the same path, but skips the
 * checks, the gift manager and the tab manager.
 */
#include "social/panels/gift_panel_view.h"

#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "social/gifts/gift_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideInDelay = 0.25f;
constexpr int kFloatingFontSize = 70;
constexpr float kFloatingSeconds = 1.8f;
// Counted from the start of the collection, this outlasts the 0.9 s collect clip, so the row
// collapses only after the card has vanished.
constexpr int kCollapseWaitMs = 2500;
constexpr int kDestroyWaitMs = 1000;
constexpr float kContainerLifeSeconds = 1;
constexpr int kGiftCanvasOrder = 500;
constexpr float kCollectSeconds = 0.9f;

std::string SackSprite(CARD_TYPE type) {
  return "social/sack_" + std::to_string(static_cast<int>(type));
}

// The card rises out of the sack, turns and shrinks away towards the deck.
Clip GiftContainerCollect(Node& container) {
  // The scale peaks at 1.25 after 0.25 s and reaches 0 at 0.9 s, so the container is already
  // invisible when Collect destroys it.
  return Clip(kCollectSeconds)
      .Scale(container, {{0, 1}, {0.25f, 1.25f}, {kCollectSeconds, 0}})
      .Y(container, {{0, 0}, {0.25f, 60}, {kCollectSeconds, 200}})
      .Rotation(container, {{0, 0}, {0.4f, -12}, {kCollectSeconds, 12}});
}

}  // namespace

void FriendsZoneGiftPanelView::BuildBody(Node& body) {
  AddCard(body);
  AddFriendBadge(body, {-400, 0});
  AddFriendName(body, {-285, 40}, 300);
  kit::Label(body, "sent you a card!", kit::BodyText(38).Aligned(Align::Start),
             {.at = {-285, -36}, .width = 300, .height = 56, .pivot = Anchor::Left});
  // Sack and card share one parent, so that they can be moved to another node and animated as a
  // unit.
  _giftContainer = kit::Group(body, {.at = {110, 0}});
  _sackImage = kit::Picture(*_giftContainer, SackSprite(CARD_TYPE::GOLD), {.width = 170});
  _cardImage = kit::Picture(*_giftContainer, TierCardSprite(3), {.at = {0, 36}, .height = 130});
  kit::Bob(*_cardImage, 8, 1.8f);
  _collectButton =
      kit::Button(body, "Collect", kit::Green,
                  {.name = "CollectButton", .at = {345, -4}, .width = 270, .height = 130});
  // The default click sound is cleared because Collect plays one that depends on the card's type.
  _collectButton->SetClickSound({});
  _collectButton->OnClick([this] { OnCollectClicked(false); });
  _giftAnimation = Make<Animator>();
  _giftAnimation->Define("giftContainer_collect", GiftContainerCollect(*_giftContainer));
}

void FriendsZoneGiftPanelView::SetPanelData(const SocialUser& sender, const CardGift& gift,
                                            Node& giftAnimParent) {
  SetGiftData(gift);
  SetFriendProfileData(sender);
  _giftTargetTransform = giftAnimParent;
}

void FriendsZoneGiftPanelView::SetGiftData(const CardGift& gift) {
  _giftData = gift;
  _hasGiftData = true;
  _cardImage->SetSprite(TierCardSprite(static_cast<int>(gift.type)));
  _sackImage->SetSprite(SackSprite(gift.type));
}

// A new panel slides in, and an existing one is put in place at once. A panel that is already
// positioned is left alone, so repeated calls do no harm.
void FriendsZoneGiftPanelView::ShowPanel(bool isJustInstantiated) {
  if (isJustInstantiated) {
    StartRoutine(TweenIntoList());
  } else if (!IsPositioned()) {
    Body().SetX(VISIBLE_X_POS);
    MarkPositioned();
    KeepGiftOnPanel();
  }
}

Task<> FriendsZoneGiftPanelView::TweenIntoList() {
  co_await Animate(Body())
      .MoveXTo(VISIBLE_X_POS, kSlideInSeconds)
      .SetDelay(kSlideInDelay)
      .SetEase(Ease::OutBack);
  MarkPositioned();
  KeepGiftOnPanel();
}

// Runs only after the body has reached VISIBLE_X_POS. Done earlier, the container would no longer
// be a child of the body and would miss the slide.
void FriendsZoneGiftPanelView::KeepGiftOnPanel() { _giftContainer->SetParent(*this, true); }

void FriendsZoneGiftPanelView::OnCollectClicked(bool isOnboarding) {
  if (IsNotInteractable && !isOnboarding) return;
  DataManager& hub = Get<DataManager>();
  // With a pack size of 5, a player holding 4 cards can collect, while one holding 5 gets the
  // floating text and can try again later. The onboarding passes in either case.
  if (hub.UserData().cards < hub.GetDefaultPackSize() || isOnboarding) {
    // Set before the coroutine starts, so a second tap stops at the guard above and the gift is
    // collected once.
    IsNotInteractable = true;
    _collecting = Collect(isOnboarding);
    return;
  }
  Find<MainSceneManager>()->SetFloatingTextByTransform("Your cards are full", *this,
                                                       kFloatingFontSize, kFloatingSeconds, false);
}

Task<> FriendsZoneGiftPanelView::Collect(bool isOnboarding) {
  _giftContainer->SetSortOrder(kit::Order::Popup + kGiftCanvasOrder);
  // Must happen before the panel tweens out, or the container would be carried away with it.
  // Without a target it stays on the panel.
  if (_giftTargetTransform) _giftContainer->SetParent(*_giftTargetTransform, true);
  TweenOutHorizontally(true);
  _giftAnimation->Play("giftContainer_collect");
  PlayCollectSound();
  _collectButton->SetInteractable(false);
  DataManager& hub = Get<DataManager>();
  // The gift is collected before the home screen looks at the cards, since the checks below read
  // the player's card count.
  if (!isOnboarding) hub.GiftManager->CollectGift(_giftData.giftId);
  if (const auto home = Find<HomeManager>()) {
    home->homePlayManager->CheckCardsAndAdjustStatus(false, false);
    // A count of exactly 1 means that the deck was empty until this card came in.
    if (hub.UserData().cards == 1) home->homePlayManager->SetEmptyToFullTrigger();
  }
  co_await WaitMs(kCollapseWaitMs);
  co_await TweenContainerMinHeight();
  co_await WaitMs(kDestroyWaitMs);
  if (isOnboarding) {
    // The container may hang under the target node by now, so destroying the panel alone would
    // leave it behind.
    _giftContainer->Destroy();
    Destroy();
    co_return;
  }
  _giftContainer->DestroyAfter(kContainerLifeSeconds);
  NotifyTabManagerOnRemoveAndDestroy();
}

// The onboarding's sample gift has no data of its own and sounds as a gold one.
void FriendsZoneGiftPanelView::PlayCollectSound() const {
  FriendsZoneSoundManager& sounds = Sounds();
  switch (_hasGiftData ? _giftData.type : CARD_TYPE::GOLD) {
    case CARD_TYPE::REGULAR:
      return sounds.PlayCollectRegularGift();
    case CARD_TYPE::SILVER:
      return sounds.PlayCollectSilverGift();
    case CARD_TYPE::GOLD:
      return sounds.PlayCollectGoldGift();
    case CARD_TYPE::DIAMOND:
      return sounds.PlayCollectDiamondGift();
  }
}

}  // namespace mm
