/*
 * Draws one row of the full standings: place, picture, name, score and prize. Build lays out a
 * view for each kind of prize and keeps them all off; SetPlayerData then fills the row, and can be
 * called again because it clears the prizes before it shows the matching one. A tap leads to the
 * board's profile popups, or to the stored callback on the player's own row. The board shows the
 * row through its animator and takes it away with HidePlayer.
 */
#include "meta/vip_board/leaderboard/vip_leaderboard_player.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "meta/vip_board/leaderboard/avatar_address.h"
#include "meta/vip_board/leaderboard/small_gifts_outline.h"
#include "meta/vip_board/leaderboard/vip_leaderboard.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kRowWidth = 900;
constexpr float kRowHeight = 128;
constexpr int kSmallCashLimit = 500;
constexpr int kMediumCashLimit = 1000;
constexpr int kTopPlaces = 3;

// Called for the first three rows only, so the default is row 2.
const kit::Hue& PlaceHue(int rowIndex) {
  switch (rowIndex) {
    case 0:
      return kit::Gold;
    case 1:
      return kit::Grey;
    default:
      return kit::Pink;
  }
}

std::string ShortName(const std::string& name) {
  return Utf8Prefix(name, VipLeaderboardPlayer::kShownNameLength);
}

}  // namespace

void VipLeaderboardPlayer::Build() {
  Place({.width = kRowWidth, .height = kRowHeight});
  _animator = Make<Animator>();
  Node& body = kit::Group(*this, {.name = "Row", .width = kRowWidth, .height = kRowHeight});
  _panel = kit::Panel(body, kit::Surface::Vip, {.width = kRowWidth, .height = kRowHeight});
  if (_rowIndex < kTopPlaces) {
    kit::Slab(body, PlaceHue(_rowIndex), {.width = kRowWidth, .height = kRowHeight}).SetAlpha(0.9f);
  }
  _place = kit::Label(body, "", kit::TitleText(52),
                      {.anchor = Anchor::Left, .at = {60, 0}, .width = 90});
  _profilePicture =
      Placed(body.Add<UIBadge>(), {.anchor = Anchor::Left, .at = {170, 0}, .scale = 0.55f});
  _name =
      kit::Label(body, "", kit::TitleText(42).Aligned(Align::Start),
                 {.anchor = Anchor::Left, .at = {245, 18}, .width = 330, .pivot = Anchor::Left});
  Node& score = kit::Group(body, {.anchor = Anchor::Left, .at = {245, -30}, .pivot = Anchor::Left});
  kit::Picture(score, "vip_board/vip_card", {.at = {16, 0}, .height = 44});
  _collectableAmount = kit::Label(score, "", kit::GoldText(38).Aligned(Align::Start),
                                  {.at = {44, 0}, .width = 200, .pivot = Anchor::Left});
  Node& prize = kit::Group(body, {.anchor = Anchor::Right, .at = {-130, 0}});
  _cash = kit::Group(prize, {.active = false});
  _cashImage = kit::Picture(*_cash, "cash/small_cash", {.at = {0, 14}, .height = 66});
  _cashAmount = kit::Label(*_cash, "", kit::TitleText(34), {.at = {0, -36}, .width = 180});
  _gift = Placed(prize.Add<SmallGiftsOutline>(), {.active = false});
  _card = kit::Group(prize, {.active = false});
  _cardImage = kit::Picture(*_card, {}, {.height = 100});
  _doubleRewards = kit::Picture(prize, "vip_board/x2", {.width = 110, .active = false});
  _unlimitedCards = kit::Group(prize, {.active = false});
  kit::Picture(*_unlimitedCards, "icons/infinity", {.at = {0, 14}, .height = 66});
  _unlimitedAmount = kit::Label(*_unlimitedCards, "", kit::TitleText(34), {.at = {0, -36}});
  _openProfileButton = body.Add<Button>();
  _openProfileButton->Stretch();
  _openProfileButton->OnClick([this] { OpenProfile(); });
  _animator->Define("idle", Clip().Alpha(body, {{0, 1}}));
  // The clips move the inner body, not the row itself, whose position belongs to the list's
  // column.
  _animator->Define("show", Clip(0.35f)
                                .Alpha(body, kit::FadeInKeys(0, 0.2f))
                                .X(body, {{0, 260}, {0.35f, 0, Ease::OutBack}}));
  _animator->Define("hide", Clip(0.5f)
                                .Alpha(body, kit::FadeOutKeys(0.1f, 0.4f))
                                .X(body, {{0, 0}, {0.5f, -300, Ease::InBack}}));
  _animator->OnTrigger("hide", "hide");
}

void VipLeaderboardPlayer::SetPlayerData(const PlayerRank& player, const Tournament& tournament,
                                         std::function<void()> openChangeNamePopup) {
  currentPlayer = player;
  isMyPlayer = player.highlight;
  // The prize is the first whose place equals the player's rank: with prizes for places 1, 2 and
  // 3, rank 2 gives index 1. Without a match the index is -1, which keeps SetReward from being
  // called below.
  const auto reward = std::ranges::find(tournament.rewards, player.rank, &Reward::place);
  rewardIndex = reward == tournament.rewards.end()
                    ? -1
                    : static_cast<int>(reward - tournament.rewards.begin());
  _place->SetText(std::to_string(player.rank));
  _collectableAmount->SetText(player.score ? WithThousands(*player.score) : "");
  // The player's own name comes from the stored user data, so a new one shows on the next fill
  // even if the standings still carry the old one.
  const std::string& name = isMyPlayer ? Get<DataManager>().UserData().name : player.user.name;
  _name->SetText(ShortName(name));
  // Another player's picture needs both showAvatar and an http or https address.
  const bool showsPicture = player.user.showAvatar && IsWebAddress(player.user.avatarUrl);
  _profilePicture->SetBadgeData(player.user.badgeId);
  if (isMyPlayer) {
    _profilePicture->SetMyPlayerProfilePic();
  } else {
    _profilePicture->SetFriendProfilePic(showsPicture, player.user.avatarUrl,
                                         FriendAvatar(*this, player.user.userId));
  }
  // The first three rows keep their coloured slab. Below them the sprite is set both ways, as a
  // row that was the player's own may pass to someone else on a later fill.
  if (_rowIndex >= kTopPlaces) {
    _panel->SetSprite(isMyPlayer ? "vip_board/panel_mine" : "kit/panel_vip");
  }
  _name->SetStyle(isMyPlayer ? kit::GoldText(42).Aligned(Align::Start)
                             : kit::TitleText(42).Aligned(Align::Start));
  // The same row can be filled again with a different prize, so the last one has to go first, or
  // two would show at once.
  HideRewards();
  if (rewardIndex >= 0) SetReward(tournament.rewards[rewardIndex]);
  _openChangeNamePopup = std::move(openChangeNamePopup);
}

void VipLeaderboardPlayer::HideRewards() {
  for (Node* view : {_cash.Get(), static_cast<Node*>(_gift.Get()), _card.Get(),
                     _doubleRewards.Get(), _unlimitedCards.Get()}) {
    view->SetActive(false);
  }
}

void VipLeaderboardPlayer::SetReward(const Reward& reward) {
  switch (reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      _cashAmount->SetText(WithThousands(reward.rewardAmount));
      _cashImage->SetSprite("cash/" + CashSize(reward.rewardAmount) + "_cash");
      _cash->SetActive(true);
      break;
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      // The gift view switches itself on for boxes 1 to 7 and stays off for others; white asks for
      // the box's own colour.
      _gift->SetData(reward.rewardSource, kWhite);
      break;
    case TOURNAMENT_REWARD_TYPE::CARD:
      // A source outside 1 to 4 leaves the prize area empty, as HideRewards has just cleared it.
      if (reward.rewardSource < 1 || reward.rewardSource > 4) break;
      _cardImage->SetSprite("cards/" + std::to_string(reward.rewardSource));
      _card->SetActive(true);
      break;
    case TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER:
      _doubleRewards->SetActive(true);
      break;
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS:
      _unlimitedAmount->SetText(std::to_string(reward.rewardAmount) + "m");
      _unlimitedCards->SetActive(true);
      break;
    default:
      break;
  }
}

// Each limit belongs to the smaller size: 500 gives small, 501 and 1000 give medium, 1001 gives
// big.
std::string VipLeaderboardPlayer::CashSize(int amount) {
  if (amount <= kSmallCashLimit) return "small";
  return amount <= kMediumCashLimit ? "medium" : "big";
}

void VipLeaderboardPlayer::OpenProfile() {
  if (isMyPlayer) {
    if (_openChangeNamePopup) _openChangeNamePopup();
    return;
  }
  if (const Ref<VipLeaderboard> board = Find<VipLeaderboard>())
    board->OpenProfile(currentPlayer.user);
}

// The button is locked while the row slides out, so that it takes no tap on its way, and unlocked
// once the row is off, ready for the next opening.
Task<> VipLeaderboardPlayer::HidePlayer() {
  _openProfileButton->SetInteractable(false);
  _animator->SetTrigger("hide");
  co_await WaitMs(kHideMs);
  SetActive(false);
  _openProfileButton->SetInteractable(true);
}

}  // namespace mm
