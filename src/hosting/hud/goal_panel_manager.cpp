/*
 * Builds the level intro off screen, fills it with the level's data and plays it once. Build makes
 * the dimmer and the empty panel, SetData adds the title, the portrait or the two challenge
 * badges, and the goals or moves, and Show runs the timed slide in and out. SetData adds new nodes
 * on each call and clears none, so it belongs once between Build and Show. The friend challenge
 * flag of PlatformGames picks both the look and the length of the lead-in.
 */
#include "hosting/hud/goal_panel_manager.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "engine/draw/rasters_ahead.h"
#include "home/layout/tablet_adapters.h"
#include "home/widgets/badge_with_flag.h"
#include "hosting/decor/character.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/moves_container.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kBoardSize{920, 440};
constexpr float kDifficultyRoom = 80;
constexpr float kPortraitY = 410;
constexpr float kDimAlpha = 0.8f;
constexpr float kDimInSeconds = 0.65f;
constexpr float kDimOutDelay = 0.15f;
constexpr float kDimOutSeconds = 0.5f;
constexpr float kSlideInSeconds = 0.75f;
constexpr float kSlideOutSeconds = 0.275f;
constexpr int kLeadInMs = 500;
constexpr int kChallengeLeadInMs = 2000;
constexpr int kShownMs = 2250;
constexpr int kLeadOutMs = 500;
// Past the frames that load the level's overlay, well before the panel slides in.
constexpr float kAskAheadSeconds = 0.1f;

}  // namespace

void GoalPanelManager::Build() {
  Stretch();
  SetSortOrder(game_order::kGoalIntro);
  SetTouchable(true);
  bgImage = Placed(Add<ColorFill>(kit::kDimmer.WithAlpha(1)), {.alpha = 0});
  bgImage->Stretch();

  // Waits one canvas width to the right of its resting place at x 0. The parts hang from this one
  // node, so a single move in Show carries them together.
  initLevelContainer =
      kit::Group(Add<TabletCanvasAdapterPreLevel>(), {.at = {Display().CanvasSize().x, -80}});
  kit::Rays(*initLevelContainer, kit::kRim.WithAlpha(0.4f), {.at = {0, kPortraitY}, .width = 860});
  _board = kit::Panel(*initLevelContainer, kit::Surface::Frame,
                      {.at = {0, kBoardSize.y / 2},
                       .width = kBoardSize.x,
                       .height = kBoardSize.y,
                       .pivot = Anchor::Top});
  _inside = kit::Panel(*initLevelContainer, kit::Surface::Cream,
                       {.at = {0, -24}, .width = kBoardSize.x - 70, .height = 300});
}

void GoalPanelManager::SetData(const std::vector<GoalEntry>& goals, int moveData, bool forceGoals,
                               LEVEL_DIFFICULTY difficulty) {
  const auto& host = Get<PlatformGames>();
  if (host.IsFriendChallenge) {
    AdjustFriendsChallengeStyle();
  } else {
    ShowCharacter();
  }
  kit::TitlePlate(*initLevelContainer, fmt::format("Level {}", host.GetCurrentGameLevel()),
                  host.IsFriendChallenge ? kit::Blue : kit::Pink,
                  {.at = {0, kBoardSize.y / 2}, .width = 520, .height = 136});

  const bool showsGoals = moveData < 1 || forceGoals;
  kit::Label(*_inside, showsGoals ? "Goal" : "Moves", kit::InkText(46), {.at = {0, 100}});
  if (showsGoals) {
    // Three goals take the Small style: 150 * 0.95 = 142.5 is less than 600 / 3 = 200, so the
    // tiles keep that size before the 1.3 scale of the whole row. The width must be set before
    // SetGoalsData, which reads it to space the tiles.
    Placed(_inside->Add<GameGoalContainerManager>(), {.at = {0, -30}, .width = 600, .scale = 1.3f})
        .SetGoalsData(goals, goals.size() > 2 ? GoalStyle::Small : GoalStyle::Regular);
  } else {
    Placed(_inside->Add<GameMovesContainerManager>(160.f), {.at = {0, -30}}).SetMovesData(moveData);
  }
  UpdateDifficultyImage(difficulty);
}

void GoalPanelManager::ShowCharacter() {
  const int character = Get<PlatformGames>().CharacterAnimationObjectIndex;
  FramedPortrait(*initLevelContainer, CharacterSprite(character),
                 {.at = {0, kPortraitY}, .width = 340});
  if (Get<DataManager>().OngoingDailyChallenge()) {
    kit::Picture(*initLevelContainer, "hud/daily_challenge",
                 {.at = {160, kPortraitY - 40}, .width = 130, .rotation = -12});
  }
}

void GoalPanelManager::AdjustFriendsChallengeStyle() {
  const auto& [me, opponent] = Get<PlatformGames>().FriendsChallengeUsers;
  Node& panel = *initLevelContainer;
  Placed(panel.Add<BadgeWithFlag>(), {.at = {-230, kPortraitY}, .scale = 1.2f}).SetBadgeData(me);
  Placed(panel.Add<BadgeWithFlag>(), {.at = {230, kPortraitY}, .scale = 1.2f})
      .SetBadgeData(opponent);
  kit::Label(panel, "VS", kit::GoldText(100), {.at = {0, kPortraitY}});
}

void GoalPanelManager::UpdateDifficultyImage(LEVEL_DIFFICULTY difficulty) {
  if (difficulty == LEVEL_DIFFICULTY::REGULAR) return;
  // The board hangs from its top edge at y 220, so the extra 80 goes below: the lower edge drops
  // from -220 to -300, and the title and inner panel stay where they are.
  _board->SetHeight(kBoardSize.y + kDifficultyRoom);
  const bool isHard = difficulty == LEVEL_DIFFICULTY::HARD;
  kit::Pulse(kit::Picture(*_board, isHard ? "hud/badge_hard" : "hud/badge_very_hard",
                          {.name = "DifficultyBadge", .anchor = Anchor::Bottom, .at = {0, 44}}));
}

// The panel waits beside the screen, where nothing of it is drawn, so the frame in which it first
// slides in would wait for all of its pictures, upload them and batch the scene again. Asked for
// during the lead-in, a part a frame, they are made on the workers and uploaded a few at a time.
Task<> GoalPanelManager::AskAheadForPictures() {
  co_await WaitSeconds(kAskAheadSeconds);
  // The offset from the waiting place to the resting place, so that each part is asked for as it
  // will lie once the panel is at x 0.
  const Vec2 shift{-initLevelContainer->Position().x, 0};
  // A copy of the list, since the loop gives up control each frame and the children may change
  // meanwhile. The references can outlive their nodes, hence the IsAlive test.
  std::vector<Ref<Node>> parts(initLevelContainer->Children().begin(),
                               initLevelContainer->Children().end());
  for (const Ref<Node>& part : parts) {
    if (part.IsAlive()) RastersAhead::Ask(*part, shift);
    co_await WaitFrames();
  }
}

Task<> GoalPanelManager::Show() {
  Animate(*bgImage).FadeTo(kDimAlpha, kDimInSeconds);
  // Not awaited, so it runs beside the lead-in below. Its 0.1 s delay leaves about 0.4 s of the
  // shorter lead-in for the parts, at one a frame.
  AskAheadForPictures();
  co_await WaitMs(Get<PlatformGames>().IsFriendChallenge ? kChallengeLeadInMs : kLeadInMs);
  Audio().PlayOneShot("top_bar/intro_in");
  Animate(*initLevelContainer).MoveXTo(0, kSlideInSeconds).SetEase(Ease::OutBack);
  // Counts from the start of the slide in, which takes 0.75 s of it, so the panel rests for about
  // 1.5 s. Without a challenge the whole intro lasts 500 + 2250 + 500 = 3250 ms.
  co_await WaitMs(kShownMs);
  Audio().PlayOneShot("top_bar/intro_out");
  Animate(*bgImage).FadeTo(0, kDimOutSeconds).SetDelay(kDimOutDelay);
  Animate(*initLevelContainer)
      .MoveXTo(-Display().CanvasSize().x, kSlideOutSeconds)
      .SetEase(Ease::InBack);
  // Must outlast the 0.275 s slide out, since callers take the end of this task to mean that the
  // panel is gone. Touches are held by the intro until then.
  co_await WaitMs(kLeadOutMs);
  SetTouchable(false);
}

}  // namespace mm
