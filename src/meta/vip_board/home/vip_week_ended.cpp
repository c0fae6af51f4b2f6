/*
 * Shows the result of a finished VIP week on the home: the place, the lounge, and the prize if the
 * week has one for that place. Build prepares the container and the claim view with its
 * subscriptions, so it has to run before SetVipWeekData, which fills them. With a prize, the claim
 * view's finished event closes the scene; without one, a Continue button does. Both ways meet in
 * Close, which acts once, moves the tournament manager on and refreshes the home.
 */
#include "meta/vip_board/home/vip_week_ended.h"

#include "home/interactors/home_interactors_manager.h"
#include "home/modes/vip_home_manager.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/home/vip_league_button_manager.h"

namespace mm {
namespace {

constexpr char kSceneName[] = "VipWeekEnded";
// Two letters for each of the first three places: "st", "nd", "rd".
constexpr int kSuffixLetters = 2;
constexpr Color kVipTop = Color::Hex(0x2A2036);
constexpr Color kVipBottom = Color::Hex(0x07050C);

const char* Headline(bool isTopThree) { return isTopThree ? "You Moved Up!" : "Week Over"; }

const char* Subline(bool isTopThree) {
  return isTopThree ? "Top three! A new lounge awaits." : "Reach the top three to move up!";
}

}  // namespace

void WeekEndedPopup::Build() {
  Stretch();
  Node& stage = kit::Group(*this, {.name = "WeekEndedPopup", .at = {0, 420}});
  kit::Rays(stage, kit::Gold.top.WithAlpha(_isTopThree ? 0.55f : 0.25f), {.width = 1200});
  kit::Ribbon(stage, Headline(_isTopThree), kit::Gold, {.at = {0, 330}});
  _loungeImage = kit::Picture(stage, "vip_board/lounge_1", {.at = {-190, 40}, .width = 240});
  _placeImage = kit::Picture(stage, "vip_board/place_1", {.at = {150, 40}, .width = 260});
  // The two suffix pictures are on only for a top-three week, and stay without a sprite until
  // SetPlaceImage fills them.
  _firstSuffix = kit::Picture(stage, {}, {.at = {300, 110}, .width = 60, .active = _isTopThree});
  _secondSuffix = kit::Picture(stage, {}, {.at = {350, 110}, .width = 60, .active = _isTopThree});
  kit::Label(stage, Subline(_isTopThree), kit::TitleText(52), {.at = {0, -150}, .width = 900});
  _animator = Make<Animator>();
  _animator->Define("appear", Clip(0.8f)
                                  .Scale(*_loungeImage, kit::PopKeys(0.1f, 0.4f))
                                  .Scale(*_placeImage, kit::PopKeys(0.3f, 0.4f))
                                  .Rotation(*_placeImage, {{0.3f, -20}, {0.7f, 0, Ease::OutBack}}));
  _animator->Play("appear");
}

void WeekEndedPopup::SetData(std::optional<int> place, std::optional<int> loungeId) {
  SetPlaceImage(place);
  SetLoungeNumber(loungeId);
}

// Places 1 to 20 have a picture. With no place, or one outside that range, the picture is hidden
// and the suffixes are left as they are.
void WeekEndedPopup::SetPlaceImage(std::optional<int> place) {
  const bool isKnown = place && *place >= 1 && *place <= kPlaces;
  _placeImage->SetActive(isKnown);
  if (!isKnown) return;
  _placeImage->SetSprite("vip_board/place_" + std::to_string(*place));
  if (*place > kTopPlaces) return;
  // The letters are numbered from 0 in pairs: place 1 takes suffix_0 and suffix_1, place 2 gives 2
  // * (2 - 1) = 2 and takes suffix_2 and suffix_3, place 3 takes suffix_4 and suffix_5.
  const int first = kSuffixLetters * (*place - 1);
  _firstSuffix->SetSprite("vip_board/suffix_" + std::to_string(first));
  _secondSuffix->SetSprite("vip_board/suffix_" + std::to_string(first + 1));
}

void WeekEndedPopup::SetLoungeNumber(std::optional<int> loungeId) {
  const bool isKnown = loungeId && *loungeId >= 1 && *loungeId <= kLounges;
  _loungeImage->SetActive(isKnown);
  if (isKnown) _loungeImage->SetSprite("vip_board/lounge_" + std::to_string(*loungeId));
}

void VipWeekEnded::Build() {
  // The lounge's black and gold, which takes the pointer from the home below.
  auto& backdrop = Root().Add<ColorFill>(kVipTop, kVipBottom);
  backdrop.Stretch();
  backdrop.SetTouchable(true);
  kit::Sparkles(Root(), {.width = 1080, .height = 1920});
  _popupContainer = kit::Fill(Root(), "WeekEndedContainer");
  _claimEventReward = Root().Add<ClaimEventReward>();
  _sfxManager = Make<WeekEndedSfxManager>();
  _claimEventReward->RewardAnimationStarted.Subscribe(
      *this, [this] { _popupContainer->SetActive(false); });
  _claimEventReward->RewardAnimationFinished.Subscribe(*this, [this] { Close(); });
}

void VipWeekEnded::SetVipWeekData(const Tournament& week) {
  const std::optional<int> place = week.rank;
  // Place 3 passes, as 3 < 4, and place 4 does not; a week without a rank counts as outside the
  // top three.
  const bool isTopThree = place && *place < WeekEndedPopup::kTopPlaces + 1;
  _popupContainer->Add<WeekEndedPopup>(isTopThree).SetData(place, week.boardId);
  if (const std::optional<Reward> reward = week.RewardForPlace(place)) {
    // The prize's panel carries the week's news, so that two titles do not stack.
    _popupContainer->SetActive(false);
    _claimEventReward->SetTitle(Headline(isTopThree), Subline(isTopThree));
    _claimEventReward->SetData(*reward);
  } else {
    kit::Button(Root(), "Continue", kit::Gold, {.name = "WeekEndedContinue", .at = {0, -520}})
        .OnClick([this] { Close(); });
  }
  isTopThree ? _sfxManager->PlayUpgradeSfx() : _sfxManager->PlayNoUpgradeSfx();
}

// The prize is paid when the popup loads; once it has flown home the league moves on.
void VipWeekEnded::Close() {
  // A second tap on Continue or a repeated event can call this again; only the first call goes on,
  // so the league moves on a single time.
  if (std::exchange(_isClosing, true)) return;
  Get<TournamentManager>().SetNextVipTournament(0);
  if (const Ref<VIPLeagueButtonManager> button = Find<VIPLeagueButtonManager>())
    button->SetData(false);
  // Looked up before HidePopup; after that call only this local is used and no member of the
  // scene, which is being closed.
  const Ref<VipHomeManager> home = Find<VipHomeManager>();
  Find<HomeInteractorsManager>()->HidePopup(kSceneName);
  if (home) home->OnVIPRewardClaimed();
}

}  // namespace mm
