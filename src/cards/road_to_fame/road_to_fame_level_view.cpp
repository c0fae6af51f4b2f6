/*
 * Builds one row of the road, with a strip of road on the left and a panel about the level on the
 * right. Build compares the row's level with the player's to get a state, and nearly everything
 * else follows from it: the row's height, the panel's surface, how much road is filled and which
 * reward picture is shown. Only the current row also has the player's badge, balance and rename
 * button. The state and size must be set before the road and the reward are built, as both read
 * them.
 */
#include "cards/road_to_fame/road_to_fame_level_view.h"

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

// The panel takes 630 of these 850 from the right, which leaves the left 220 for the road and its
// milestones.
constexpr float kWidth = 850;
constexpr float kLineHeight = 200;
constexpr float kGap = 20;
constexpr float kPanelWidth = 630;
constexpr float kRoadX = -325;
constexpr float kMilestoneHeight = 60;
constexpr float kPendingAlpha = 0.8f;
constexpr float kBadgeOpenDelay = 0.25f;
constexpr float kBadgeScale = 0.82f;
// GetLevelProgression is taken as a percentage and divided by this to give a fill from 0 to 1.
constexpr float kPercent = 100;
constexpr const char* kBadgeOpen = "baseBadgePrefab_open";
constexpr const char* kBadgeTapped = "baseBadgePrefab_discoball";

}  // namespace

void RoadToFameLevelView::Build() {
  const int level = Get<DataManager>().UserData().currentLevel;
  _state = _row.level < level   ? State::Passed
           : _row.level > level ? State::Pending
                                : State::Current;
  const bool isCurrent = _state == State::Current;
  // The current row needs a second line for the player, so it is 420 high with the gap, and the
  // others are 220.
  const float panelHeight = isCurrent ? 2 * kLineHeight : kLineHeight;
  SetName("RoadLevel" + std::to_string(_row.level));
  SetSize({kWidth, panelHeight + kGap});
  BuildRoad();

  const Spot spot{
      .anchor = Anchor::Right, .width = kPanelWidth, .height = panelHeight, .pivot = Anchor::Right};
  const auto surface = isCurrent                 ? kit::Surface::Frame
                       : _state == State::Passed ? kit::Surface::Lavender
                                                 : kit::Surface::White;
  auto& panel = kit::Panel(*this, surface, spot);
  // With two lines the reward moves up to make room for the player below; alone it sits in the
  // middle.
  BuildReward(kit::Group(panel, {.at = {0, isCurrent ? 92.f : 0}}));
  if (isCurrent) BuildPlayer(kit::Group(panel, {.at = {0, -84}}));
}

// The lowest 60 units of the row belong to the milestone, and the road runs from there to the top
// edge. In a row 420 high it starts at -150 and is 360 long, ending at 210. It covers the gap
// between panels too, so it meets the milestone of a row placed directly above.
void RoadToFameLevelView::BuildRoad() {
  const float length = Size().y - kMilestoneHeight;
  const float foot = -Size().y / 2 + kMilestoneHeight;
  const Spot road{.at = {kRoadX, foot}, .width = 44, .height = length, .pivot = Anchor::Bottom};
  kit::Picture(*this, "cards/road_empty", road).SetFit(ImageFit::Stretch);
  // Lies exactly over the empty road and is filled from the bottom, so the empty one shows through
  // above the fill.
  auto& travelled = kit::Picture(*this, "cards/road_travelled", road);
  travelled.SetFit(ImageFit::Stretch);
  travelled.SetFillMode(FillMode::BottomToTop);
  travelled.SetFill(TravelledFraction());
  // The milestone marks the start of the level, so the current row's one already counts as
  // reached.
  AddMilestone(foot - kMilestoneHeight / 2, _row.discoballs, _state != State::Pending);
}

// Full for a passed level and empty for a pending one. In between, a progression of 45 gives 0.45.
float RoadToFameLevelView::TravelledFraction() const {
  if (_state != State::Current) return _state == State::Passed ? 1 : 0;
  return static_cast<float>(Get<DataManager>().progressionManager->GetLevelProgression()) /
         kPercent;
}

void RoadToFameLevelView::AddMilestone(float y, int discoballs, bool isReached) {
  // Slightly taller than its strip, so it overlaps the road's end by 3 units and leaves no seam.
  auto& stone = kit::Slab(*this, isReached ? kit::Gold : kit::Violet,
                          {.at = {kRoadX, y}, .width = 176, .height = kMilestoneHeight + 6});
  kit::Picture(stone, "icons/disco_ball", {.at = {-60, 4}, .width = 70});
  kit::Label(stone, WithThousands(discoballs), kit::TitleText(36), {.at = {28, 4}, .width = 100});
}

void RoadToFameLevelView::ShowEndOfRoad(int discoballs) {
  // Half a milestone above the top edge, where a further row's own milestone would be: at 240 for
  // a row 420 high.
  AddMilestone((Size().y + kMilestoneHeight) / 2, discoballs, /*isReached=*/false);
}

void RoadToFameLevelView::BuildReward(Node& line) {
  const bool isCurrent = _state == State::Current;
  const auto left = [](float y) {
    return Spot{.at = {-280, y}, .width = 370, .pivot = Anchor::Left};
  };
  kit::Label(line, "Level " + std::to_string(_row.level),
             (isCurrent ? kit::GoldText(58) : kit::InkText(52)).Aligned(Align::Start), left(36));
  const TextStyle nameStyle =
      (isCurrent ? kit::TitleText(42) : kit::BodyText(40)).Aligned(Align::Start);
  // A passed level shows only a check mark; returning here keeps the reward and the lock out of
  // the row.
  if (_state == State::Passed) {
    kit::Label(line, "Completed", nameStyle, left(-32));
    kit::Picture(line, "icons/check", {.at = {205, 0}, .width = 104});
    return;
  }
  // Groups the name and picture so that they fade together when pending. The lock is added to
  // `line` instead and keeps its full strength.
  auto& reward = kit::Group(line, {.alpha = isCurrent ? 1 : kPendingAlpha});
  kit::Label(reward, _row.featureName, nameStyle, left(-32));
  kit::Picture(reward, RewardSprite(_row, _state), {.at = {205, 4}, .width = 160, .height = 150});
  if (_row.HasFeature()) kit::Picture(line, "icons/lock", {.at = {268, -48}, .width = 56});
}

// A feature takes precedence over level-up rewards. A pending row that unlocks booster 3 gives
// "RoadToFameRewardsLocked/boosters/3"; a current row with a deck of value 2 gives
// "RoadToFameRewardsUnlocked/decks/2".
std::string RoadToFameLevelView::RewardSprite(const ProgressionLevel& row, State state) {
  const std::string folder =
      state == State::Pending ? "RoadToFameRewardsLocked/" : "RoadToFameRewardsUnlocked/";
  if (row.HasFeature()) {
    return folder + (row.UnlocksBooster() ? "boosters/" : "") + std::to_string(row.unlockFeatureId);
  }
  // Checked before FirstReward is asked for; the row then has an empty picture name.
  if (row.levelUpRewards.empty()) return {};
  const RewardItem reward = row.FirstReward();
  if (reward.type == static_cast<int>(REWARD_TYPE::DECK)) {
    return folder + "decks/" + std::to_string(reward.value);
  }
  return folder + std::to_string(reward.type);
}

void RoadToFameLevelView::BuildPlayer(Node& line) {
  const Userdata& user = Get<DataManager>().UserData();
  auto& button = Placed(line.Add<kit::Pressable>(),
                        {.name = "RoadBadge", .at = {-205, 0}, .width = 160, .height = 160});
  // Starts at scale 0, so the badge cannot be seen until the opening clip plays.
  auto& badge = Placed(button.Face().Add<UIBadge>(), {.scale = 0});
  badge.SetBadgeData(user.badge_id).SetMyPlayerProfilePic();
  auto& pill = Placed(line.Add<kit::BalancePill>("icons/disco_ball"),
                      {.at = {45, 0}, .width = 250, .height = 76});
  pill.SetAmount(user.discoballs);
  kit::IconButton(line, "emoji:✏️", kit::Blue, {.name = "ChangeName", .at = {240, 0}, .width = 100})
      .OnClick([this] { ChangeNameRequested.Raise(); });

  _badgeAnimator = Make<Animator>();
  _badgeAnimator->Define(kBadgeOpen,
                         Clip(0.35f).Scale(badge, {{0, 0}, {0.35f, kBadgeScale, Ease::OutBack}}));
  // The scale is set outright at the start, so a tap before or during the opening still shows the
  // badge at full size while it shakes.
  _badgeAnimator->Define(kBadgeTapped, Clip(0.5f)
                                           .Scale(badge, {{0, kBadgeScale}})
                                           .Rotation(badge, kit::ShakeKeys(0, 0.5f, 12))
                                           .At(0, [&pill] { pill.Bump(); }));
  button.OnClick([this] { _badgeAnimator->Play(kBadgeTapped); });
  // The opening waits a quarter of a second, then grows the badge to 0.82 in 0.35 seconds.
  After(kBadgeOpenDelay, [this] { _badgeAnimator->Play(kBadgeOpen); });
}

}  // namespace mm
