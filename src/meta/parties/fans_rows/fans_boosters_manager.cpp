/*
 * Draws a leader tile and a speed tile for one party, fills them from the party's data and handles
 * the purchase of the speed booster. Refresh decides what the tiles show, and that visible state
 * then serves as memory: a hidden plus sign stands for a hired leader, an active badge for a speed
 * already bought. BuyMultiBooster and PlayLeaderHired read those two nodes to choose their clip,
 * so the choice follows what the last Refresh put on screen.
 */
#include "meta/parties/fans_rows/fans_boosters_manager.h"

#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/parties/fans/fans_texts.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kControlX = 390;
constexpr float kCelebrationSeconds = 0.6f;

}  // namespace

void FansBoostersManager::Control::SetTag(const std::string& text, bool isPrice) const {
  cashIcon->SetActive(isPrice);
  tag->SetText(text);
}

void FansBoostersManager::Build() {
  _leader = AddControl("LeaderButton", kit::Blue, -kControlX);
  _addLeaderSign = kit::Disc(_leader.button->Face(), kit::Green, {.at = {78, 90}, .width = 66});
  kit::Picture(*_addLeaderSign, "icons/plus", {.at = {0, 2}, .width = 38});

  _multiplier = AddControl("MultiplierButton", kit::Pink, kControlX);
  _multiplier.picture->SetSprite("fans/speed");
  _multiplier.button->OnClick([this] { BuyMultiBooster(); });
  _offerName =
      kit::Label(_multiplier.button->Face(), "", kit::TitleText(62), {.at = {0, 16}, .width = 170});
  _boughtName =
      kit::TitlePlate(*this, "", kit::Gold, {.at = {270, 160}, .width = 150, .height = 84});
  // The plate around the name is kept, not the text alone, so that hiding or scaling the badge
  // takes the whole plate with it.
  _multiplierBadge = _boughtName->Parent();
  // Has to come last: the clips take references to both tiles and to the badge, which must exist
  // by then.
  DefineClips();
}

// A booster that the party has already joins in when the other one is bought.
void FansBoostersManager::DefineClips() {
  const auto joinIn = kit::PulseKeys(kCelebrationSeconds / 2, kCelebrationSeconds / 2);
  // A function instead of one clip, because two of the clips below start from a fresh copy and one
  // of them adds to it.
  const auto speedUp = [this] {
    return Celebration(_multiplier).Scale(*_multiplierBadge, kit::PopKeys());
  };
  _animator = Make<Animator>();
  // These names are the keys that BuyMultiBooster and PlayLeaderHired pass to Play, so a renamed
  // clip must be renamed there too.
  _animator->Define("invitingContainer_multiplier_r", speedUp())
      .Define("invitingContainer_multiplier_l", speedUp().Scale(*_leader.button, joinIn))
      .Define("invitingContainer_auto", Celebration(_leader))
      .Define("invitingContainer_auto_add", Celebration(_leader).Scale(*_multiplierBadge, joinIn));
}

Clip FansBoostersManager::Celebration(const Control& control) {
  Node& button = *control.button;
  // The burst asks for the button's position when the clip reaches it, not while the clips are
  // being defined in Build.
  return Clip(kCelebrationSeconds)
      .Scale(button, kit::PulseKeys(0, kCelebrationSeconds / 2, 0.2f))
      .At(0, [this, &button] { kit::Burst(*this, button.GlobalPosition(), kit::Gold.top, 190); });
}

FansBoostersManager::Control FansBoostersManager::AddControl(const std::string& name,
                                                             const kit::Hue& hue, float x) {
  auto& button =
      Placed(Add<kit::Pressable>(), {.name = name, .at = {x, -4}, .width = 200, .height = 220});
  kit::Slab(button.Face(), hue, {.at = {0, 14}, .width = 190, .height = 190});
  auto& picture = kit::Picture(button.Face(), {}, {.at = {0, 26}, .width = 150, .height = 150});
  auto& pill =
      kit::Panel(button.Face(), kit::Surface::Dark, {.at = {0, -78}, .width = 196, .height = 62});
  auto& words = kit::RowOf(pill, 8);
  auto& cashIcon = kit::Picture(words, "icons/cash", {.height = 48});
  // Filled by position: the values must keep the order of Control's fields, which are button,
  // picture, cash icon and tag.
  return {button, picture, cashIcon, kit::Label(words, "", kit::TitleText(38))};
}

void FansBoostersManager::Refresh(const FansParty& party) {
  SetPartyLeaderBooster(party);
  SetMultiplierBooster(party);
}

void FansBoostersManager::SetPrice(const Control& control, int cost) const {
  const bool isFree = Get<PartyFansManager>().AreBoostersFree(_partyId);
  // The cash icon goes with a real price only; a free booster shows the bare word.
  control.SetTag(isFree ? "Free" : WithThousands(cost), !isFree);
}

void FansBoostersManager::SetPartyLeaderBooster(const FansParty& party) {
  auto& fans = Get<PartyFansManager>();
  const auto booster = fans.GetFanBoosterByType(_partyId, FAN_BOOSTER_TYPE::PARTY_LEADER);
  // The tour brings the leader in once its first invitation is over.
  const int step = fans.GetFansOnboardingStatus();
  // Holds back the first party's leader tile alone. At USE_PARTY_LEADER the tile is there while
  // the party is AVAILABLE and gone while an invitation runs; at later steps nothing is held back.
  const bool isHeldBack =
      _partyId == kFirstPartyId &&
      (step < FANS_ONBOARDING::USE_PARTY_LEADER ||
       (step == FANS_ONBOARDING::USE_PARTY_LEADER && party.status != FAN_PARTY_STATUS::AVAILABLE));
  // Compares statuses by their order, so the ones in which guests are still being invited must
  // stay below FULL.
  _leader.button->SetActive(booster && party.status < FAN_PARTY_STATUS::FULL && !isHeldBack);
  if (!booster) return;

  const bool hasLeader = party.party_leader_id != kNoLeader;
  _addLeaderSign->SetActive(!hasLeader);
  _leader.picture->SetSprite(hasLeader ? LeaderPicture(party.party_leader_id) : "fans/leader");
  if (hasLeader) {
    // The name of a hired leader takes the place of the price.
    _leader.SetTag(GetManagerNameById(party.party_leader_id), false);
  } else {
    SetPrice(_leader, booster->cost);
  }
}

void FansBoostersManager::SetMultiplierBooster(const FansParty& party) {
  auto& fans = Get<PartyFansManager>();
  const auto bought = fans.GetFanBoosterById(party.multiplier_id);
  // The badge names the speed that the party has, while the tile below offers the next one, so
  // both can show at once.
  _multiplierBadge->SetActive(bought && party.status < FAN_PARTY_STATUS::FULL);
  if (bought) _boughtName->SetText(bought->name);

  const auto next = fans.GetFanBoosterByType(_partyId, FAN_BOOSTER_TYPE::MULTIPLIER);
  // This step is checked for every party, not just the first, so no panel offers speed before the
  // tour has come this far.
  const bool isTaught = fans.GetFansOnboardingStatus() >= FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START;
  _multiplier.button->SetActive(next && isTaught && party.IsInviting());
  if (!next) return;

  // A lookup for MULTIPLIER can also return the MAX_MULTIPLIER entry. The tile then stays visible,
  // but it can't be pressed and shows a word instead of a price.
  const bool isAtMax = next->type == FAN_BOOSTER_TYPE::MAX_MULTIPLIER;
  _offerName->SetText(next->name);
  _multiplier.button->SetInteractable(!isAtMax);
  if (isAtMax) {
    _multiplier.SetTag("Speed", false);
  } else {
    SetPrice(_multiplier, next->cost);
  }
}

void FansBoostersManager::BuyMultiBooster() {
  auto& fans = Get<PartyFansManager>();
  // The offer is looked up again at the tap instead of being kept from the last Refresh.
  const auto next = fans.GetFanBoosterByType(_partyId, FAN_BOOSTER_TYPE::MULTIPLIER);
  if (!next) return;
  // Free boosters skip the cash check; otherwise a player who is short of cash is sent to the shop
  // and nothing is bought.
  if (!fans.AreBoostersFree(_partyId) && !Get<WexaMain>().CanPurchaseWithCash(next->cost)) {
    return Find<HomeManager>()->homePromotionsManager->ShowShopOnCashNotEnough();
  }
  // A purchase that fails ends here, before the event, the sound and the clip. A speed booster has
  // no leader to name, hence kNoLeader.
  if (!fans.BuyBooster(_partyId, next->id, kNoLeader)) return;
  MultiplierBought.Raise();
  Get<WexaMain>().UpdateCashBalances();
  Get<SFXManager>().PlaySpeedupBoost();
  _animator->Play(IsAutoImageActive() ? "invitingContainer_multiplier_l"
                                      : "invitingContainer_multiplier_r");
}

void FansBoostersManager::PlayLeaderHired() {
  _animator->Play(IsMultiImageActive() ? "invitingContainer_auto_add" : "invitingContainer_auto");
}

}  // namespace mm
