/*
 * Lays out the top bar once, then fills it from the user's data whenever UpdateHeaderData is
 * called. The screen calls that on start and on each return to view, and the header calls it
 * itself after a Facebook login. Taps on the picture and the rank leave as events, so the header
 * needs no knowledge of what they open.
 */
#include "meta/parties/fans_screen/fans_header.h"

#include "core/data/data_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/widgets/ui_badge.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {

void FansHeader::Build() {
  SetSize({1080, kHeight});
  SetTouchable(true);
  // The negative margins carry the bar 400 past both sides and 200 above the 1080-wide header, so
  // a wider window shows no gap beside it.
  kit::Panel(*this, kit::Surface::Bar, {}).Stretch({.left = -400, .top = -200, .right = -400});
  _cash = Add<CashBalanceManager>();
  _cash->SetAnchor(Anchor::Top);
  _cash->SetPosition({0, -84});

  auto& profile = Placed(Add<kit::Pressable>(),
                         {.name = "ProfileButton", .at = {-400, -68}, .width = 210, .height = 210});
  _badge = profile.Face().Add<UIBadge>();
  _badge->SetScale(1.1f);
  profile.OnClick([this] { ProfileClicked.Raise(); });

  auto& rank = Placed(Add<kit::Pressable>(),
                      {.name = "RankButton", .at = {0, -20}, .width = 520, .height = 140});
  _badgeName = kit::Picture(rank.Face(), {}, {.width = 520});
  rank.OnClick([this] { RankClicked.Raise(); });

  // Both subtitles take the same spot, so exactly one may be active at a time; UpdateHeaderData
  // sees to that.
  const Spot subtitle{.at = {0, -132}, .width = 560, .height = 84};
  _openedState = kit::Label(*this, "Fill your parties with guests!", kit::LightText(36), subtitle);
  _lockedState = kit::Label(*this, "Finish your first party to start winning fans",
                            kit::LightText(34), subtitle);
  _connectButton =
      kit::Button(*this, "Connect", kit::Blue,
                  {.name = "ConnectButton", .at = {400, -68}, .width = 220, .height = 88})
          .OnClick([this] { Get<DataManager>().connectToFacebook(); });
  // The login changes what the header shows, including whether the connect button is still needed.
  // The handler ignores the event's arguments and reads the stored user data instead.
  Get<DataManager>().handlefacebookLoggedIn.Subscribe(*this,
                                                      [this](auto...) { UpdateHeaderData(); });
}

void FansHeader::UpdateHeaderData() {
  const Userdata& user = Get<DataManager>().UserData();
  Get<WexaMain>().UpdateCashBalances();
  // A badge id that isn't found falls back to a default Badge, so there is still a name to pass
  // on.
  _badgeName->SetSprite(Get<PartyFansManager>().GetBadgeById(user.badge_id).value_or(Badge()).name);
  _badge->SetBadgeData(user.badge_id).SetMyPlayerProfilePic();
  const bool isLocked = Find<PartyManager>()->CurrentPartyId() == kFirstPartyId;
  _lockedState->SetActive(isLocked);
  _openedState->SetActive(!isLocked);
  // The button waits until the onboarding is done, and goes once fb_connected is 1.
  _connectButton->SetActive(user.fb_connected != 1 &&
                            Get<PartyFansManager>().IsFansOnboardingDone());
}

}  // namespace mm
