#include "hosting/fail/forfeit_panels.h"

#include <fmt/format.h>

#include "cards/tiers/card_tier.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "home/widgets/badge_with_flag.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/views/daily_challenge_fail_object.h"
#include "platform/strings.h"
#include "social/friends/friends_manager.h"

namespace mm {
namespace {

constexpr int kMaxNameLength = 12;

void AddRewardFigure(Node& row, const std::string& name, const Sprite& icon, int amount) {
  auto& tile = kit::Panel(row, kit::Surface::White, {.width = 230, .height = 260});
  kit::Picture(tile, icon, {.at = {0, 38}, .width = 140, .height = 140});
  kit::Label(tile, std::to_string(amount), kit::InkText(68),
             {.name = name, .at = {0, -72}, .width = 200});
}

void AddPlayedCard(Node& row, int cardType, int multiplier) {
  auto& slot = kit::Group(row, {.width = 230, .height = 280});
  kit::Sway(kit::Picture(slot, TierCardSprite(cardType), {.height = 270}), 4);
  kit::Pulse(kit::Picture(slot, "port/broken_heart", {.at = {-70, -90}, .width = 110}));
  const Sprite badge = fmt::format("XFactors/X{}", multiplier);
  if (multiplier >= 2 && row.Pictures().Exists(badge)) {
    kit::Picture(slot, badge, {.at = {80, 104}, .width = 120, .rotation = -10});
  }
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
  switch (host.GameMode) {
    case GAME_MODE::REGULAR:
      popup.Add<SecondFailScreen>();
      break;
    case GAME_MODE::DC:
      popup.Add<DailyChallengeFailObject>().SetData(
          hub.dailyChallengeManager->GetCurrentDailyChallenge());
      break;
    case GAME_MODE::BATTLE: {
      // The friendship may have ended since the round began.
      const SocialUser& opponent = host.FriendsChallengeUsers.second;
      popup.Add<BattleFailPanel>().SetScreenData(
          hub.friendsManager->GetFriendByUserId(opponent.userId).value_or(opponent));
      break;
    }
  }
}

void SecondFailScreen::Build() {
  const auto& host = Get<PlatformGames>();
  const LevelReward reward = Get<GameManager>().GetLevelReward(
      host.GameId(), host.CurrentGameGldLevel, host.CurrentCardType);
  const bool isVip = Get<DataModeManager>().GetCurrentMode() == PlatformMode::VIP;

  kit::Paragraph(*this, "If you leave, you lose your card and this level's rewards!");
  auto& row = kit::RowOf(*this, 30);
  AddPlayedCard(row, host.CurrentCardType, reward.cardFactor * reward.timerMultiplier);
  AddRewardFigure(row, "StarsAtStake", isVip ? "icons/dice" : "icons/star", reward.Amount());
  AddRewardFigure(row, "DiscoBallsAtStake", "icons/disco_ball", reward.Amount());
}

void BattleFailPanel::SetScreenData(const SocialUser& opponent) {
  const Userdata& me = Get<DataManager>().UserData();
  kit::Paragraph(*this, "If you leave, you lose this round!");
  auto& row = kit::RowOf(*this, 10);
  AddPlayer(row, me.name, false).SetBadgeData(me);
  kit::Label(row, "VS", kit::GoldText(84));
  AddPlayer(row, opponent.name, opponent.isOnline).SetBadgeData(opponent);
}

}  // namespace mm
