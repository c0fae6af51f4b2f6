/*
 * Fills a popup with what leaving the level costs, chosen by the host's game mode. A regular level
 * shows the played card and its rewards, a friend challenge shows both players, and the DC mode
 * leaves its panel to LevelViews. The regular panel fetches its own data in Build, while the
 * battle panel stays empty until SetScreenData hands it the opponent.
 */
#include "hosting/fail/forfeit_panels.h"

#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "home/widgets/badge_with_flag.h"
#include "hosting/fail/fail_level_reward.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/level_views.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr int kMaxNameLength = 12;

// The slot has a fixed size, so the swaying card and the pulsing heart do not push their
// neighbours in the row about.
void AddPlayedCard(Node& row, int cardType) {
  auto& slot = kit::Group(row, {.width = 230, .height = 280});
  kit::Sway(kit::Picture(slot, TierCardSprite(cardType), {.height = 270}), 4);
  kit::Pulse(kit::Picture(slot, "port/broken_heart", {.at = {-70, -90}, .width = 110}));
}

// Returns the player's badge, to be filled.
BadgeWithFlag& AddPlayer(Node& row, const std::string& name, bool isOnline) {
  auto& column = kit::ColumnOf(row, 20, {.width = 320});
  auto& badge = kit::Group(column, {.width = 220, .height = 220}).Add<BadgeWithFlag>();
  auto& caption = kit::RowOf(column, 8);
  kit::Picture(caption, "port/online", {.active = isOnline});
  kit::Label(caption, Utf8Prefix(name, kMaxNameLength), kit::InkText(38));
  return badge;
}

}  // namespace

void AddForfeitPanel(Node& popup) {
  const auto& host = popup.Get<PlatformGames>();
  auto& hub = popup.Get<DataManager>();
  // A mode without a case adds nothing, and the popup then keeps just what its caller puts in it.
  switch (host.GameMode) {
    case GAME_MODE::REGULAR:
      popup.Add<SecondFailScreen>();
      break;
    case GAME_MODE::DC:
      popup.Get<LevelViews>().AddFailPanel(popup);
      break;
    case GAME_MODE::BATTLE: {
      // The friendship may have ended since the round began.
      const SocialUser& opponent = host.FriendsChallengeUsers.second;
      // The friend list's entry is preferred; the copy held by the challenge stands in when the
      // list has none.
      popup.Add<BattleFailPanel>().SetScreenData(
          hub.GetFriendByUserId(opponent.userId).value_or(opponent));
      break;
    }
  }
}

void SecondFailScreen::Build() {
  const auto& host = Get<PlatformGames>();
  // The reward is worked out for the level and card now in play, and both tiles share this one
  // result.
  const LevelReward reward = Get<GameManager>().GetLevelReward(
      host.GameId(), host.CurrentGameGldLevel, host.CurrentCardType);

  kit::Paragraph(*this, "If you leave, you lose your card and this level's rewards!");
  auto& row = kit::RowOf(*this, 30);
  AddPlayedCard(row, host.CurrentCardType);
  row.Add<FaiLevelReward>(FaiLevelReward::Types::STARS, reward);
  row.Add<FaiLevelReward>(FaiLevelReward::Types::DISCO, reward);
}

// Each call appends a new paragraph and row without clearing the old ones, so call it once for a
// panel.
void BattleFailPanel::SetScreenData(const SocialUser& opponent) {
  const Userdata& me = Get<DataManager>().UserData();
  kit::Paragraph(*this, "If you leave, you lose this round!");
  auto& row = kit::RowOf(*this, 10);
  // The player's own online mark is switched off; the opponent's follows their state.
  AddPlayer(row, me.name, false).SetBadgeData(me);
  kit::Label(row, "VS", kit::GoldText(84));
  AddPlayer(row, opponent.name, opponent.isOnline).SetBadgeData(opponent);
}

}  // namespace mm
