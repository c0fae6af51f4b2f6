/*
 * Runs the long ladder popup: SetData picks the event, BuildLadder adds a row per reward, and then
 * either the Continue button or a claim takes over. A claim works as a loop: ShowClaim subscribes
 * to the claim view, HideMainScreen switches the ladder off when the animation starts, and
 * CheckForNextReward fetches the event again at the end and either rebuilds and claims once more
 * or closes. Both handlers drop their own subscription first, so a later round doesn't subscribe
 * twice. _maniaTournament is the record these methods share.
 */
#include "meta/events/mania/rewards_mania.h"

#include <algorithm>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/settings/gift_box.h"
#include "core/settings/pack.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/layout/safe_area.h"
#include "home/screen/home_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/leaderboard_screen/event_continue_button_view.h"
#include "meta/events/mania/mania_reward_art.h"
#include "meta/events/mania/milestone_event_manager.h"
#include "meta/events/mania/roruzi_zeriz_grand_prize.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr char kRewardMania[] = "Reward Mania";
constexpr int kMinutesPerHour = 60;
constexpr float kFooterHeight = 250;
// The name column of a step, from the step's left edge, and where its lines go when it has two: a
// name or time over the progress bar of the current step.
constexpr float kTextColumnX = 560;
constexpr float kUpperLineY = 30;
constexpr float kClockSize = 56;
// Where a step's reward stands, from the step's left edge.
constexpr Vec2 kRewardSpot{250, 0};

bool IsTimed(int rewardType) {
  return rewardType == TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER ||
         rewardType == TOURNAMENT_REWARD_TYPE::UNLIMITED_BOOSTER ||
         rewardType == TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS;
}

// Whole hours from 60 minutes on, with the rest dropped: 45 gives 45m, 60 gives 1h and 150 gives
// 2h.
std::string TimeText(int minutes) {
  if (minutes < kMinutesPerHour) return std::to_string(minutes) + "m";
  return std::to_string(minutes / kMinutesPerHour) + "h";
}

std::string CardTypeName(int source) {
  static const char* const kNames[] = {"Regular", "Silver", "Gold", "Diamond"};
  return source >= 1 && source <= 4 ? kNames[source - 1] : "";
}

std::string PackName(const DataManager& hub, int packId) {
  const std::optional<Pack> pack = hub.getPackById(packId);
  return pack ? pack->name : "";
}

}  // namespace

void ManiaReward::Build() {
  SetSize({1000, kHeight});
  bg = kit::Panel(*this, kit::Surface::White, {.width = 960, .height = kHeight - 20});
  index =
      kit::Label(*bg, "", kit::InkText(56), {.anchor = Anchor::Left, .at = {70, 0}, .width = 110});
  rewardImage = kit::Picture(
      *bg, "icons/gift", {.anchor = Anchor::Left, .at = kRewardSpot, .width = 170, .height = 170});
  rewardName = kit::Label(*bg, "", kit::InkText(46),
                          {.anchor = Anchor::Left, .at = {kTextColumnX, 0}, .width = 440});
  // Shares its spot with rewardName, so only one of the two may show words at a time. The name
  // starts empty, so a timed prize just sets its time, while SetName switches this row off.
  nameHbox = kit::RowOf(*bg, 12, {.anchor = Anchor::Left, .at = {kTextColumnX, 0}});
  kit::Picture(*nameHbox, "icons/clock", {.width = kClockSize, .height = kClockSize});
  time = kit::Label(*nameHbox, "", kit::InkText(46));
  checkMark = kit::Picture(
      *bg, "icons/check", {.anchor = Anchor::Right, .at = {-90, 0}, .width = 100, .active = false});
  progressBar = Placed(
      bg->Add<kit::ProgressBar>(kit::Gold),
      {.anchor = Anchor::Left, .at = {600, -60}, .width = 500, .height = 50, .active = false});
}

void ManiaReward::SetName(const std::string& name) {
  rewardName->SetText(name);
  rewardName->SetActive(true);
  nameHbox->SetActive(false);
}

// A step shows one line, its name or its time: in the middle, or over the bar of the current step.
void ManiaReward::PlaceLine() {
  // Reads the bar's state, so it has to run again after the bar is switched on: SetCurrentData
  // ends with it for that reason, which moves the line from 0 to 30.
  const float y = progressBar->IsActiveSelf() ? kUpperLineY : 0;
  rewardName->SetY(y);
  nameHbox->SetY(y);
}

void ManiaReward::SetRewardData(const Reward& reward, int tournamentId) {
  const DataManager& hub = Get<DataManager>();
  const std::optional<Reward> step = hub.GetCurrentReward(tournamentId);
  current = step ? step->place : 0;
  const int amount = reward.rewardAmount;
  // A first choice from the amount, which the switch below may replace: 120 minutes of a
  // multiplier read 2h beside the clock, while a plain amount goes in as a name. Gift boxes and
  // cards then put their own name over it.
  if (amount <= 0 || IsTimed(reward.rewardType)) {
    time->SetText(amount <= 0 ? std::to_string(amount) + "m" : TimeText(amount));
  } else {
    SetName(WithThousands(amount));
  }
  index->SetNumber(reward.place);
  if (const Sprite art = ManiaRewardArt(*this, reward); !art.empty()) rewardImage->SetSprite(art);
  switch (reward.rewardType) {
    // ManiaRewardArt has no picture for this kind, so it is set here.
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS:
      rewardImage->SetSprite("Rewards/infi_cards");
      break;
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      SetName(hub.getGiftBoxById(reward.rewardSource).name);
      break;
    case TOURNAMENT_REWARD_TYPE::CARD:
      SetName(std::to_string(amount) + " " + PackName(hub, reward.rewardSource) +
              (amount > 1 ? " Cards" : " Card"));
      time->SetText(CardTypeName(reward.rewardSource));
      break;
    default:
      break;
  }
  // Comes after the switch because SetName there turns the name on again. With no current reward,
  // current is 0 and no step from 1 up counts as passed.
  if (reward.place < current) {
    bg->SetSprite(kit::SlabSprite(kit::Grey));
    rewardName->SetActive(false);
    nameHbox->SetActive(false);
    checkMark->SetActive(true);
  }
  PlaceLine();
}

void ManiaReward::SetCurrentData(int tournamentId, int rewardId) {
  const DataManager& hub = Get<DataManager>();
  const int max = hub.GetRewardMaxProgress(tournamentId, rewardId);
  const int progress = hub.GetRewardCurrentProgress(tournamentId);
  bg->SetSprite(kit::SlabSprite(kit::Gold));
  // Behind the reward rather than over it, so that the reward keeps its own colours.
  kit::Glow(*bg, kit::Gold.top.WithAlpha(0.6f),
            {.anchor = Anchor::Left, .at = kRewardSpot, .width = 260})
      .SetIndexInParent(rewardImage->IndexInParent());
  progressBar->SetActive(true);
  // The bar stops at full while the caption keeps the real numbers: 70 of 50 gives a full bar that
  // says 70/50. A max of 0 leaves the bar empty and avoids dividing by it.
  progressBar->FillTo(max > 0 ? std::min(1.f, static_cast<float>(progress) / max) : 0, 0.8f);
  progressBar->SetCaption(std::to_string(progress) + "/" + std::to_string(max));
  PlaceLine();
}

void RewardsMania::Build() {
  Stretch();
  kit::NightBackdrop(*this);
  _objectsToHide = kit::Fill(*this);
  auto& safeArea = _objectsToHide->Add<SafeArea>(SafeAreaRule::Plain);
  Node& column = kit::Group(safeArea, {.width = 1080});
  column.StretchHeight();
  Node& header = kit::Group(
      column,
      {.anchor = Anchor::Top, .width = 1080, .height = HEADER_HEIGHT, .pivot = Anchor::Top});
  kit::Ribbon(header, "Reward Mania", kit::Pink, {.at = {0, 20}});
  _timer = Placed(header.Add<TimerRemainningTime>(TimerLook{.clock = true, .fontSize = 40}),
                  {.at = {0, -110}, .width = 300, .height = 70});
  timerText = kit::Label(header, "Finished", kit::GoldText(56), {.at = {0, -110}, .active = false});
  _closeButton = kit::CloseButton(header, {.anchor = Anchor::TopRight, .at = {-70, -70}});
  static_cast<kit::PushButton&>(*_closeButton).OnClick([this] { CloseScene(); });
  _infoButton = kit::IconButton(header, "icons/info", kit::Blue,
                                {.name = "ManiaInfo", .anchor = Anchor::TopLeft, .at = {90, -70}});
  static_cast<kit::PushButton&>(*_infoButton).OnClick([this] { OpenInfoScreen(); });
  scrollView = Placed(column.Add<ScrollView>(), {.name = "ManiaLadder"});
  scrollView->Stretch({.top = HEADER_HEIGHT, .bottom = kFooterHeight});
  scrollView->ClipChildren();
  rewardsVbox = scrollView->SetContent<Column>(
      LayoutOptions{.spacing = 0, .padding = {.top = 30, .bottom = 120}});
  _continueButtonView = Placed(column.Add<EventContinueButtonView>(),
                               {.anchor = Anchor::Bottom, .at = {0, kFooterHeight / 2}});
  _continueButtonView->SetActive(false);

  _infoScreenContainer = kit::Fill(*this, "ManiaInfoScreen");
  kit::Dimmer(*_infoScreenContainer);
  _infoScreen = kit::Picture(*_infoScreenContainer, Sprite(), {.width = 900, .height = 1200});
  // While the info screen is up, CloseScene closes just that, so the popup itself stays open.
  kit::CloseButton(*_infoScreen, {.anchor = Anchor::TopRight, .at = {-20, -20}}).OnClick([this] {
    CloseScene();
  });
  _infoScreenContainer->SetActive(false);
  _claimEventReward = Add<ClaimEventReward>();
  _claimEventReward->SetActive(false);
  kit::PopIn(column);
}

void RewardsMania::OnStart() {
  Get<DataManager>().sendScreenEvent(19, 1, false);
  SetData();
}

void RewardsMania::SetData() {
  const TournamentList manias =
      Get<DataManager>().tournamentInstance->GetTournamentsByType(TOURNAMENT_TYPE::MANIA);
  // Takes the first Mania whose name contains the text, capitals included. Without one the popup
  // closes and _maniaTournament stays null, which CloseScene allows for.
  const auto found = std::ranges::find_if(manias, [](const TournamentPtr& event) {
    return event->name.find(kRewardMania) != std::string::npos;
  });
  if (found == manias.end()) {
    CloseScene();
    return;
  }
  _maniaTournament = *found;
  const Tournament& event = *_maniaTournament;
  if (!event.IsActive()) {
    _timer->SetActive(false);
    timerText->SetActive(true);
  } else {
    _timer->StartTimer(event.duration_left);
  }
  _infoScreen->SetSprite(
      Get<AssetDownloader>().GetAssetFromResources(event.assets.BigPoster, true));
  // BuildLadder takes this count for the last step's place, so it has to be set first, and places
  // have to run from 1 without gaps: of 10 rewards, the one at place 10 becomes the grand prize.
  numOfObjects = static_cast<int>(event.rewards.size());
  BuildLadder();
  // A due claim leaves before the Continue button gets its data and handler, as ShowClaim hides
  // that button.
  if (IsManiaClaimDue(&event)) return ShowClaim();
  _continueButtonView->SetButtonData(event);
  _continueButtonView->Clicked.Subscribe(*this, [this] { CloseScene(); });
}

void RewardsMania::BuildLadder() {
  const Tournament& event = *_maniaTournament;
  const int id = event.tournament_id;
  const std::optional<Reward> step = Get<DataManager>().GetCurrentReward(id);
  const int cur = step ? step->place : 0;
  const int maniaId = event.mania ? event.mania->maniaId : 1;
  Ref<Node> target;
  // Walks the rewards backwards, so the last one is added first and stands at the top. With cur 4
  // of 10, step 4 is lit and becomes the scroll target, and steps 3 to 1 are marked as passed;
  // with cur 0 nothing is lit and the ladder isn't scrolled.
  for (auto reward = event.rewards.rbegin(); reward != event.rewards.rend(); ++reward) {
    if (reward->place == numOfObjects) {
      auto& grandPrize = rewardsVbox->Add<RoruziZerizGrandPrize>();
      grandPrize.SetRewardData(*reward, id, maniaId);
      if (cur >= reward->place) target = grandPrize;
      continue;
    }
    auto& item = rewardsVbox->Add<ManiaReward>();
    item.SetRewardData(*reward, id);
    if (reward->place == cur) {
      item.SetCurrentData(id, maniaId);
      target = item;
    }
  }
  if (target) ScrollTo(target);
}

// The item is taken by value because the coroutine outlives the caller's local. The wait lets the
// new rows be laid out before the offset is measured, and both refs are tested after it.
Task<> RewardsMania::ScrollTo(Ref<Node> item) {
  co_await WaitEndOfFrame();
  if (item && scrollView) scrollView->SetOffset(scrollView->OffsetToCenter(*item));
}

void RewardsMania::ShowClaim() {
  _continueButtonView->SetActive(false);
  _infoButton->SetActive(false);
  // If the claim view returns false, the popup closes instead of staying open without its Continue
  // button.
  if (!_claimEventReward->SetData(_maniaTournament, 0)) {
    CloseScene();
    return;
  }
  _claimEventReward->RewardAnimationStarted.Subscribe(*this, &RewardsMania::HideMainScreen);
  _claimEventReward->RewardAnimationFinished.Subscribe(*this, &RewardsMania::CheckForNextReward);
  _closeButton->SetActive(false);
}

void RewardsMania::HideMainScreen() {
  _claimEventReward->RewardAnimationStarted.Unsubscribe(*this);
  _objectsToHide->SetActive(false);
}

void RewardsMania::CheckForNextReward() {
  _claimEventReward->RewardAnimationFinished.Unsubscribe(*this);
  // A server answer may have replaced the record while the reward flew; the claims went to the new
  // one, and the old one would stay due for ever.
  _maniaTournament = Get<DataManager>().tournamentInstance->GetRoruziZerizTournament(
      _maniaTournament->tournament_id);
  // A lookup that gives null counts as not due, so it closes the popup too. With progress 120
  // against a current target of 100 the claim opens again; with 80 the loop ends.
  if (!IsManiaClaimDue(_maniaTournament.get())) {
    CloseScene();
    return;
  }
  // BuildLadder only adds rows, so the old ones have to go first.
  rewardsVbox->DestroyChildren();
  _objectsToHide->SetActive(true);
  BuildLadder();
  ShowClaim();
}

void RewardsMania::OpenInfoScreen() {
  _infoScreenContainer->SetActive(true);
  kit::PopIn(*_infoScreen);
  _continueButtonView->SetActive(false);
}

Task<> RewardsMania::CloseScene() {
  // With the info screen up this closes that alone and brings back the Continue button that
  // OpenInfoScreen hid, unless a claim is due.
  if (_infoScreenContainer->IsActiveSelf()) {
    _infoScreenContainer->SetActive(false);
    if (_maniaTournament && !IsManiaClaimDue(_maniaTournament.get()))
      _continueButtonView->SetActive(true);
    co_return;
  }
  _continueButtonView->Clicked.Unsubscribe(*this);
  Find<HomeManager>()->IsHomePopupsOpen = false;
  co_await kit::PopOut(*this);
  Find<HomeInteractorsManager>()->HidePopup("RewardsManiaPopupScene");
}

}  // namespace mm
