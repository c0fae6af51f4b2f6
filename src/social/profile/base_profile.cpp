/*
 * Builds the popup shared by the profiles of other players and fills it from a SocialUser. Build
 * creates the common rows and then calls BuildBody, where a derived class adds its own.
 * SetProfileData can be called again for another player, since it rewrites each of the common
 * fields. Closing hides the node and doesn't destroy it.
 */
#include "social/profile/base_profile.h"

#include "core/data/data_manager.h"
#include "engine/text/utf8.h"
#include "home/widgets/badge_with_flag.h"
#include "kit/kit.h"

namespace mm {
namespace {

// Font sizes of the rank by its number of digits.
constexpr std::array<float, 5> kRankFontSizes = {145, 145, 100, 72, 55};

}  // namespace

void BaseProfile::Build() {
  Stretch();
  auto& popup = kit::Popup(*this, {.title = "Profile", .onClose = [this] { OnCloseClicked(); }});
  _popup = popup;
  Node& top = kit::Group(popup, {.width = popup.InnerWidth(), .height = 300});
  circle =
      kit::Picture(top, "Badges/1_circle", {.anchor = Anchor::Left, .at = {150, 0}, .width = 280});
  badge = Placed(top.Add<BadgeWithFlag>(), {.anchor = Anchor::Left, .at = {150, 0}, .scale = 1.3f});
  // The badge is only a picture here, so it takes no input.
  badge->SetIgnoresInput(true);
  onlineDot = kit::Picture(top, "social/online_dot",
                           {.anchor = Anchor::Left, .at = {40, 110}, .width = 56});
  playerNameHbox =
      kit::RowOf(top, 10, {.anchor = Anchor::Left, .at = {330, 60}, .pivot = Anchor::Left});
  playerName = kit::Label(*playerNameHbox, "", kit::InkText(64));
  Node& levelRow =
      kit::RowOf(top, 10, {.anchor = Anchor::Left, .at = {330, -40}, .pivot = Anchor::Left});
  kit::Picture(levelRow, "icons/star", {.width = 60});
  level = kit::Label(levelRow, "1", kit::InkText(52));
  kit::Label(levelRow, "Level", kit::BodyText(40));

  Row& stats = kit::RowOf(popup, 30);
  Node& rank = kit::Panel(stats, kit::Surface::White, {.width = 380, .height = 260});
  kit::Label(rank, "World rank", kit::BodyText(38), {.anchor = Anchor::Top, .at = {0, -36}});
  kit::Picture(rank, "icons/trophy", {.at = {-110, -30}, .width = 90});
  globalRank = kit::Label(rank, "", kit::InkText(100), {.at = {50, -30}, .width = 220});
  Node& streak = kit::Panel(stats, kit::Surface::White, {.width = 380, .height = 260});
  kit::Label(streak, "Daily streak", kit::BodyText(38), {.anchor = Anchor::Top, .at = {0, -36}});
  openedDC = kit::Group(streak, {.at = {0, -30}});
  kit::Picture(*openedDC, "icons/clock", {.at = {-90, 0}, .width = 90});
  dcAmount = kit::Label(*openedDC, "0", kit::InkText(100), {.at = {50, 0}});
  lockedDC = kit::Group(streak, {.at = {0, -30}});
  kit::Picture(*lockedDC, "icons/lock", {.width = 100});
  // Sits on the popup's frame and not in a row; derived classes use it as the target of the gift
  // animation.
  _giftSendTransform = kit::Group(popup.Frame(), {.at = {0, 0}});
  // Called last, so the derived rows come below the common ones and can rely on the members set
  // above.
  BuildBody(popup);
}

void BaseProfile::OnEnable() {
  // The check covers being enabled before Build has created the popup.
  if (_popup) kit::PopIn(_popup->Frame());
}

void BaseProfile::SetProfileData(const SocialUser& socialUser) {
  _socialUser = socialUser;
  playerName->SetText(FirstCharacters(socialUser.name, kLongestName));
  badge->SetBadgeData(socialUser);
  onlineDot->SetActive(socialUser.isOnline);
  level->SetNumber(socialUser.level);
  // The name's width has just changed, so the row that holds it has to be laid out again.
  static_cast<Layout&>(*playerNameHbox).Rebuild();
  dcAmount->SetNumber(socialUser.streakDay);
  SetGlobalRank(socialUser.globalRank);
  const std::string ring = "Badges/" + std::to_string(socialUser.badgeId) + "_circle";
  // A badge without a ring picture of its own falls back to the first ring.
  circle->SetSprite(Pictures().Exists(ring) ? ring : "Badges/1_circle");
  const bool isLocked =
      Get<DataManager>().GetFeatureUnlockLevel(FEATURES::DAILY_CHALLENGE) >= socialUser.level;
  lockedDC->SetActive(isLocked);
  openedDC->SetActive(!isLocked);
}

// A rank of 0 hides the number. Otherwise the digit count picks the font: 4821 has four digits, so
// it takes index 3, which is 72. A text longer than five characters keeps the size already set.
void BaseProfile::SetGlobalRank(int rank) {
  const std::string text = std::to_string(rank);
  globalRank->SetText(text);
  globalRank->SetActive(rank != 0);
  if (text.size() >= 1 && text.size() <= kRankFontSizes.size()) {
    globalRank->SetFontSize(kRankFontSizes[text.size() - 1]);
  }
}

void BaseProfile::CloseProfile() {
  // Listeners are told while the profile is still active and ShownUser() still names the player.
  Closed.Raise();
  SetActive(false);
}

}  // namespace mm
