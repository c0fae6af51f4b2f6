/*
 * Builds two popups around the player's present rank, read from the user data in Build, so the
 * rank must be updated before either opens. The rank-up popup pops its parts in and, on a tap,
 * checks for a new deck, unloads itself and refreshes the home badge. The week popup picks its
 * text by the rank-up flag and closes after its exit animation.
 */
#include "meta/parties/badges/rank_popups.h"

#include "cards/decks_screen/decks_screen_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "meta/parties/badges/profile_badge_service.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"

namespace mm {
namespace {

Badge PlayersRank(const Object& context) {
  const int badgeId = context.Get<DataManager>().UserData().badge_id;
  // An unknown id yields a default Badge, so the popup is still built.
  return context.Get<PartyFansManager>().GetBadgeById(badgeId).value_or(Badge());
}

Node& AddEmblem(Node& parent, const Badge& rank, float diameter) {
  auto& emblem = kit::Group(parent, {.width = diameter, .height = diameter});
  auto& badge = emblem.Add<UIBadge>();
  badge.SetBadgeData(rank.id).SetMyPlayerProfilePic();
  // The badge keeps its own layout size and is scaled to fit: a diameter of half kDiameter gives
  // 0.5.
  badge.SetScale(diameter / UIBadge::kDiameter);
  return emblem;
}

}  // namespace

std::string RankUpPopup::Announcement(const std::string& rankName) {
  return rankName.starts_with('E') ? "You are now an" : "You are now a";
}

void RankUpPopup::Build() {
  const Badge rank = PlayersRank(*this);
  kit::NightBackdrop(*this);
  kit::Rays(*this, kit::Gold.top.WithAlpha(0.4f), {.at = {0, 170}, .width = 2200});
  kit::ConfettiRain(*this, 3);
  kit::PopIn(*kit::Ribbon(*this, "Rank Up!", kit::Pink, {.at = {0, 620}}).Parent());
  Node& emblem = AddEmblem(*this, rank, 460);
  emblem.SetY(190);
  kit::PopIn(emblem, 0.2f);
  kit::Sparkles(emblem, {.width = 700, .height = 600});
  kit::PopIn(kit::Label(*this, Announcement(rank.name), kit::TitleText(68), {.at = {0, -160}}),
             0.5f);
  // The rank's name serves both as the picture here and as the text whose first letter picks the
  // article above, so renaming the picture can change "a" to "an".
  kit::PopIn(kit::Picture(*this, rank.name, {.at = {0, -320}, .width = 800}), 0.7f);
  kit::PopIn(kit::Button(*this, "Continue", kit::Green, {.name = "ContinueButton", .at = {0, -620}})
                 .OnClick([this] { OnClick(); }),
             1);
}

void RankUpPopup::OnStart() { Get<SFXManager>().PlayOneRankUp(); }

void RankUpPopup::OnClick() {
  const auto decks = Find<DecksScreenManager>();
  const auto fansScreen = Find<FansScreenManager>();
  // fansScreen is tested last so that the deck check runs even without that screen.
  if (decks && decks->CheckForNewDeck() && fansScreen) fansScreen->SetScreenActive(false);
  Scenes().Unload(Name());
  Find<HomeManager>()->UpdateHomeBadge();
}

void WeekOverPopup::Build() {
  const Badge rank = PlayersRank(*this);
  // Read but not cleared here, so the rank-up goes on waiting until SetSeenBadgeUpgraded is
  // called.
  const bool isUpgraded = Get<DataManager>().profileBadgeService->IsBadgeUpgraded();
  auto& popup = kit::Popup(Root(), {.title = "Week Over!"});
  AddEmblem(popup, rank, 300);
  kit::Picture(popup, rank.name);
  kit::Paragraph(popup, isUpgraded ? "What a week! Your fans have lifted you to a new rank."
                                   : "You have kept your rank. A new week of parties starts now!");
  popup.Add<kit::ProgressBar>(kit::Gold).SetCaption("0/" + std::to_string(rank.fans_requirement));
  kit::Button(popup, "Let's go!").OnClick([this] { OnClick(); });
}

void WeekOverPopup::OnStart() { Get<SFXManager>().PlayWeekOver(); }

Task<> WeekOverPopup::OnClick() {
  // Unloading before the pop-out has ended would cut it off.
  co_await kit::PopOut(Root());
  Scenes().Unload(Name());
}

}  // namespace mm
