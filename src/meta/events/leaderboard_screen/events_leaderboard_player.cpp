/*
 * Builds one leaderboard row and fills it for a player. Build lays out the pictures, labels and
 * both gift boxes with the prize parts hidden; SetPlayerData then finds the prize for the player's
 * rank, shows the matching picture and slides the row in. giftBox holds a value only when the
 * prize is a gift, and OnClick and ToggleGiftInfoBox decide by it. Opening a gift box goes through
 * the board that owns the row, so that the other rows' boxes close first.
 */
#include "meta/events/leaderboard_screen/events_leaderboard_player.h"

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/widgets/badge_with_flag.h"
#include "kit/kit.h"
#include "meta/events/leaderboard_screen/events_leaderboard.h"
#include "meta/events/leaderboard_screen/rank_place.h"
#include "meta/events/teams/team_event_team_leaderboard.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 196;
constexpr float kSlideDelay = 0.225f;
// Further than the row's width of 1080, so that a row about to slide in starts outside its own
// place.
constexpr float kSlideFrom = 1100;
constexpr int kSmallCash = 500;
constexpr int kMediumCash = 1000;
constexpr size_t kGiftSlots = 6;

// The limits belong to the smaller size: 500 is small, 501 and 1000 are medium, 1001 is big.
std::string CashSize(int amount) {
  if (amount <= kSmallCash) return "small";
  if (amount <= kMediumCash) return "medium";
  return "big";
}

}  // namespace

void EventBoosterReward::Build() {
  SetSize({110, 130});
  kit::Panel(*this, kit::Surface::Lavender, {}).Stretch();
  boosterImage = kit::Picture(*this, "icons/cash", {.at = {0, 14}, .width = 80, .height = 80});
  amount = kit::Label(*this, "", kit::TitleText(34), {.at = {0, -42}, .width = 100});
}

void EventBoosterReward::SetBoostrData(int boosterID, int boosterAmount) {
  amount->SetNumber(boosterAmount);
  // An ID of -1 stands for cash and keeps the cash icon from Build. This works because the cash
  // slot is the last of giftInfo7 and is never given a booster.
  if (boosterID != -1)
    boosterImage->SetSprite("boosters_headlines/booster_" + std::to_string(boosterID));
}

void EventsLeaderboardPlayer::Build() {
  SetSize({kWidth, LEADERBOARD_PLAYER_HEIGHT});
  // Everything visible sits in this group, so SlideIn can move the content while the row keeps its
  // place in the list and for the zones that watch it.
  playerContent = kit::Group(*this, {.width = kPanelWidth, .height = kPanelHeight});
  auto& button = Placed(playerContent->Add<kit::Pressable>(),
                        {.name = "LeaderboardRow", .width = kPanelWidth, .height = kPanelHeight});
  button.OnClick([this] { OnClick(); });
  // OnClick plays the tap sound itself.
  button.SetClickSound({});
  Node& face = button.Face();
  panel = kit::Panel(face, kit::Surface::White, {.width = kPanelWidth, .height = kPanelHeight});
  place.Build(face);
  badge =
      Placed(face.Add<BadgeWithFlag>(), {.anchor = Anchor::Left, .at = {235, 0}, .scale = 0.78f});
  playerName = kit::Label(face, "", kit::InkText(44),
                          {.anchor = Anchor::Left, .at = {345, 28}, .pivot = Anchor::Left});
  Node& score = kit::Panel(face, kit::Surface::Lavender,
                           {.anchor = Anchor::Left, .at = {460, -42}, .width = 230, .height = 66});
  itemToCollectImage = kit::Picture(
      score, Sprite(), {.anchor = Anchor::Left, .at = {34, 0}, .width = 60, .height = 60});
  cellectableAmount = kit::Label(score, "", kit::InkText(40), {.at = {30, 0}, .width = 140});
  BuildRewardCell(face);
  BuildGiftInfo(face);
}

void EventsLeaderboardPlayer::BuildRewardCell(Node& face) {
  Node& cell =
      kit::Group(face, {.anchor = Anchor::Right, .at = {-110, 0}, .width = 170, .height = 170});
  // All prize pictures share one spot and start hidden; SetRewardCell turns on the one that
  // applies. The amount labels are children of their pictures and so appear and vanish with them.
  const Spot picture{.at = {0, 14}, .width = 130, .height = 130, .active = false};
  cashImage = kit::Picture(cell, "cash/small_cash", picture);
  cashAmount = kit::Label(*cashImage, "", kit::TitleText(40), {.at = {0, -66}, .width = 160});
  giftImage = kit::Picture(cell, "Gifts/gift_1", picture);
  cardImage = kit::Picture(cell, "cards/1", picture);
  packImage = kit::Picture(cell, "Packs/pack_1", picture);
  doubleRewards = kit::Picture(cell, "RoruziZeriz/multiplier", picture);
  _infinityCards = kit::Picture(cell, "Rewards/infi_cards", picture);
  _infinityAmount =
      kit::Label(*_infinityCards, "", kit::TitleText(40), {.at = {0, -66}, .width = 160});
}

void EventsLeaderboardPlayer::BuildGiftInfo(Node& face) {
  // Active only while a gift box is open; it covers the row's face, so a tap there closes the box.
  closeGiftInfoButton = Placed(face.Add<Button>(), {.name = "CloseGiftInfo", .active = false});
  closeGiftInfoButton->Stretch();
  static_cast<Button&>(*closeGiftInfoButton).OnClick([this] { ToggleGiftInfoBox(false); });
  // Makes a hidden box with a row of slots and takes its size from that row once the slots are in.
  // The box starts 150 above the row's middle, past the panel's top edge at 98, so it lies over
  // whatever stands above and gets a sort order of its own.
  const auto makeBox = [&face](size_t slots, bool withCash) -> Node& {
    Node& box = kit::Panel(
        face, kit::Surface::Frame,
        {.anchor = Anchor::Right, .at = {-110, 150}, .pivot = Anchor::Bottom, .active = false});
    box.SetSortOrder(kit::Order::Popup + 50);
    Row& row = box.Add<Row>(LayoutOptions{.spacing = 10, .padding = {24, 24, 24, 32}});
    for (size_t index = 0; index < slots; ++index)
      row.Add<EventBoosterReward>();
    if (withCash) row.Add<EventBoosterReward>();
    box.SetSize(row.Size());
    return box;
  };
  // One box for boosters alone and one with a seventh slot for cash. SetGiftDetails and
  // ToggleGiftInfoBox must pick the same one for a gift.
  giftInfo6 = makeBox(kGiftSlots, false);
  giftInfo7 = makeBox(kGiftSlots, true);
}

void EventsLeaderboardPlayer::SetPlayerData(const PlayerRank& player, const Tournament& tournament,
                                            Sprite goalIcon, std::function<void()> openChangeName,
                                            float timeToVisibility, int teamid) {
  _openChangeName = std::move(openChangeName);
  _teamId = teamid;
  currentPlayer = player;
  // Together with _teamId this has to be set before SetRewardCell, which reads both. It is -1 when
  // the place has no prize.
  rewardIndex = RewardIndexOf(tournament, player.rank);
  itemToCollectImage->SetSprite(std::move(goalIcon));
  cellectableAmount->SetText(WithThousands(player.score.value_or(0)));
  playerName->SetText(RowName(player.user.name));
  badge->SetBadgeData(player.user);
  SetRewardCell(tournament);
  place.Show(player.rank);
  isMyPlayer = player.highlight;
  // The player's own name and badge come from the user data instead of the ranking entry.
  // MarkAsMine has to follow Show, which turns the neon off for places after the third.
  if (isMyPlayer) {
    const Userdata& me = Get<DataManager>().UserData();
    playerName->SetText(RowName(me.name));
    badge->SetBadgeData(me);
    place.MarkAsMine();
    panel->SetSprite("my_events_lb_player");
  }
  SlideIn(timeToVisibility);
}

void EventsLeaderboardPlayer::SetRewardCell(const Tournament& tournament) {
  // Cleared first, so that a row whose new prize isn't a gift doesn't keep the old details.
  giftBox.reset();
  if (rewardIndex < 0) return;
  // In a team event the prize shows only for members of the team ranked first. A team ID outside
  // the list, such as the -1 that means no team, shows none.
  if (tournament.type == TOURNAMENT_TYPE::TEAMS) {
    const Teams* teams = tournament.teams ? &*tournament.teams : nullptr;
    const bool isTeam = teams && _teamId >= 0 && _teamId < static_cast<int>(teams->allTeams.size());
    if (!isTeam || teams->allTeams[_teamId].rank != 1) return;
  }
  const Reward& reward = tournament.rewards[rewardIndex];
  switch (reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      cashAmount->SetText(WithThousands(reward.rewardAmount));
      cashImage->SetSprite("cash/" + CashSize(reward.rewardAmount) + "_cash");
      cashImage->SetActive(true);
      return;
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      giftImage->SetSprite("Gifts/gift_" + std::to_string(reward.rewardSource));
      giftImage->SetActive(true);
      return SetGiftDetails(reward.rewardSource);
    case TOURNAMENT_REWARD_TYPE::CARD:
      cardImage->SetSprite("cards/" + std::to_string(reward.rewardSource));
      cardImage->SetActive(true);
      return;
    case TOURNAMENT_REWARD_TYPE::PACK:
      packImage->SetSprite("Packs/pack_" + std::to_string(reward.rewardSource));
      packImage->SetActive(true);
      return;
    case TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER:
      doubleRewards->SetActive(true);
      return;
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS:
      _infinityCards->SetActive(true);
      // An amount of 30 reads "30m".
      _infinityAmount->SetText(std::to_string(reward.rewardAmount) + "m");
      return;
    default:
      return;
  }
}

void EventsLeaderboardPlayer::SetGiftDetails(int giftId) {
  giftBox = Get<DataManager>().getGiftBoxById(giftId);
  const bool withCash = giftBox->cash > 0;
  Node& box = withCash ? *giftInfo7 : *giftInfo6;
  // The slots are the children of the row that makeBox put into the box as its first child.
  const std::vector<Node*>& slots = box.Children().front()->Children();
  // Six in both boxes, since the cash slot is left out; boosters after the sixth aren't shown. A
  // gift with two boosters and cash fills slots 0 and 1, hides 2 to 5 and puts the cash in slot 6.
  const size_t boosterSlots = withCash ? slots.size() - 1 : slots.size();
  for (size_t index = 0; index < boosterSlots; ++index) {
    auto& slot = static_cast<EventBoosterReward&>(*slots[index]);
    const bool filled = index < giftBox->booster_rewards.size();
    slot.SetActive(filled);
    if (filled) {
      const BoosterReward& booster = giftBox->booster_rewards[index];
      slot.SetBoostrData(booster.booster_id, booster.value);
    }
  }
  if (withCash) static_cast<EventBoosterReward&>(*slots.back()).SetBoostrData(-1, giftBox->cash);
}

void EventsLeaderboardPlayer::ToggleGiftInfoBox(bool toOpen) {
  // The board's CloseAllPopboxes calls this method with false on its rows, this one included. That
  // call skips this branch, so the two don't call each other endlessly, and the box is opened only
  // afterwards.
  if (toOpen) {
    if (const Ref<EventsLeaderboard> board = Find<EventsLeaderboard>()) {
      board->CloseAllPopboxes();
    } else if (const Ref<TeamEventTeamLeaderboard> team = Find<TeamEventTeamLeaderboard>()) {
      team->CloseAllPopboxes();
    }
  }
  if (!giftBox) return;
  Node& box = giftBox->cash < 1 ? *giftInfo6 : *giftInfo7;
  if (toOpen) {
    kit::PopIn(box);
  } else {
    box.SetActive(false);
  }
  closeGiftInfoButton->SetActive(toOpen);
}

void EventsLeaderboardPlayer::OnClick() {
  Get<SFXManager>().PlayGenericTap();
  // The own row leads to the name change even when its prize is a gift, so a tap on it never opens
  // the gift box.
  if (isMyPlayer) {
    if (_openChangeName) _openChangeName();
    return;
  }
  // With a gift, the first tap opens its details. With no gift, or with a box already open, the
  // tap closes the box and goes to the profile.
  if (giftBox && !giftInfo6->IsActiveSelf() && !giftInfo7->IsActiveSelf()) {
    return ToggleGiftInfoBox(true);
  }
  ToggleGiftInfoBox(false);
  Find<MainSceneManager>()->OpenProfile(currentPlayer.user);
}

// The time is the length of the slide, not its delay: each moving row waits the same 0.225 and
// then takes its own time, so rows with longer times arrive later. Exactly 0 means no animation.
void EventsLeaderboardPlayer::SlideIn(float seconds) {
  if (seconds == 0) return playerContent->SetX(0);
  playerContent->SetX(kSlideFrom);
  const Vec2 rest{0, playerContent->Position().y};
  Animate(*playerContent).MoveTo(rest, seconds).SetDelay(kSlideDelay).SetEase(Ease::OutBack);
}

}  // namespace mm
