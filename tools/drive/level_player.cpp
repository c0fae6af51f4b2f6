/*
 * Launches a level from the home screen, waits until it runs, and lets a bot play it through the
 * harness's taps and drags. OpenLevel begins the launch and WaitUntilLevelRuns carries it to the
 * point where input counts. RunBot is the one loop behind TryToFinishLevel, PlayMoves and
 * PlayLevel. The wait and the loop both go by the host's IsGameRunning flag, so a bot let loose
 * before a level runs has nothing to do.
 */
#include "tools/drive/level_player.h"

#include "cards/play_deck/home_play_manager.h"
#include "engine/scene/scene_manager.h"
#include "games/common/bot.h"
#include "games/common/game_root.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/scene_names.h"

namespace mm {
namespace {

// How long a level may go without taking a move, and how many moves it may take.
constexpr float kMaxIdleSeconds = 60;
constexpr int kMaxGestures = 2000;

constexpr int kOnboardingOver = 9;

bool IsLoaded(Harness& harness, const char* scene) {
  return harness.Application().Scenes().IsLoaded(scene);
}

void CloseBoosterIntroduction(Harness& harness) {
  if (!harness.Get<PlatformGames>().boosterOnboardingManager) return;
  harness.Tap(std::string(level_scenes::kBoosterOnboarding) + "/CloseButton");
  harness.WaitFor([&] { return !IsLoaded(harness, level_scenes::kBoosterOnboarding); });
}

void Perform(Harness& harness, const Gesture& gesture) {
  if (gesture.size() == 1) {
    harness.Tap(gesture.front());
  } else {
    harness.Drag(gesture);
  }
}

}  // namespace

void OpenLevel(Harness& harness, int gameId, int level) {
  auto& host = harness.Get<PlatformGames>();
  // The home's manager can be found while a game, the splash or the success screen is still
  // loaded, so each of these is ruled out as well.
  const auto isHome = [&] {
    return harness.Find<HomeManager>() && !host.gamesPortManager &&
           !IsLoaded(harness, "SplashScene") && !IsLoaded(harness, level_scenes::kSuccess);
  };
  if (!harness.WaitFor(isHome)) throw DriveError("the home screen is not showing");
  harness.Step();
  harness.Find<HomeManager>()->homePlayManager->ForceStartGame(gameId, level);
  // isHome required this pointer to be empty, so once it is set it belongs to the new launch and
  // not to an earlier level.
  if (!harness.WaitFor([&] { return static_cast<bool>(host.gamesPortManager); })) {
    throw DriveError("the game did not load");
  }
}

void StartAtLevel(Harness& harness, int gameId, int level) {
  // Written before Start, so that the app already finds it when it comes up.
  harness.Prefs().SetInt("onboarding_state", kOnboardingOver);
  harness.Start();
  OpenLevel(harness, gameId, level);
}

void WaitUntilLevelRuns(Harness& harness) {
  auto& host = harness.Get<PlatformGames>();
  if (!harness.WaitFor([&] { return host.IsGameRunning; })) throw DriveError("no level is running");
  CloseBoosterIntroduction(harness);
}

namespace {

// Lets the running game's bot play until the level ends, it has made `gestureLimit` gestures or it
// has gone `patience` seconds without one. True when the level ended.
bool RunBot(Harness& harness, uint64_t botSeed, float patience, BotSkill skill, int gestureLimit) {
  auto& host = harness.Get<PlatformGames>();
  // A cast to a reference throws std::bad_cast when the running game is not a GameRoot, so the
  // loop never works on a null game.
  auto& game = dynamic_cast<GameRoot&>(*host.GetCurrentGlobal());
  const std::unique_ptr<Bot> bot = MakeBot(harness.Games(), host.GameId(), skill);
  if (!bot) throw DriveError("the game has no bot of that skill");

  Random random(botSeed);
  int idleFrames = 0;
  int gestures = 0;
  while (host.IsGameRunning) {
    // A lesson holds the board until the bot closes it.
    const bool asks = game.AcceptsInput() || game.IsLessonHeld();
    // While the board refuses input the bot is not asked, and such a frame counts as idle just
    // like one in which it finds no move.
    const auto move = asks ? bot->NextMove(game, random) : std::nullopt;
    if (move) {
      // The move over the limit is chosen but not performed: with a limit of 3, the fourth move
      // returns false after three gestures.
      if (++gestures > gestureLimit) return false;
      idleFrames = 0;
      Perform(harness, *move);
    } else {
      if (++idleFrames * Harness::kFrameSeconds > patience) return false;
      harness.Step();
    }
  }
  return true;
}

}  // namespace

// False covers both ways of stopping early: too long without a move, or more than kMaxGestures
// moves.
bool TryToFinishLevel(Harness& harness, uint64_t botSeed, float patience, BotSkill skill) {
  return RunBot(harness, botSeed, patience, skill, kMaxGestures);
}

void PlayMoves(Harness& harness, uint64_t botSeed, int moves) {
  WaitUntilLevelRuns(harness);
  RunBot(harness, botSeed, kMaxIdleSeconds, BotSkill::Expert, moves);
}

bool PlayLevel(Harness& harness, uint64_t botSeed, BotSkill skill) {
  WaitUntilLevelRuns(harness);
  if (!TryToFinishLevel(harness, botSeed, kMaxIdleSeconds, skill))
    throw DriveError("the level does not end:\n" + harness.Tree());
  // One more frame passes before the scenes are asked. The outcome is read from them alone: a
  // level that ended without the fail banner counts as won.
  harness.Step();
  return !IsLoaded(harness, level_scenes::kFailBanner);
}

}  // namespace mm
