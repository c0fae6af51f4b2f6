/*
 * Turns swipes into drawing on the level's Pipes and shows the result. A swipe's start takes up a
 * pipe, its moves offer cells, and its end releases the pipe, charges a move if due and checks for
 * a win. Help lays a whole pipe and then joins the same path through ShowStep and endCheck,
 * without a charge. `Pipes::Current` ties the stages together: while it is empty, moves and ends
 * change nothing.
 */
#include "games/pipe_connect/touch_manager.h"

#include "engine/input/input_router.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/swipe_handler.h"
#include "games/common/test_keys.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/sound_manager.h"
#include "games/pipe_connect/views/board_view.h"
#include "games/pipe_connect/views/hand_tutorial.h"
#include "games/pipe_connect/views/pipe_tile.h"
#include "home/audio/haptics_manager.h"

namespace mm::pipe_connect {
namespace {

using Misc = PipeConnect_SoundManager::Misc;
using Step = Pipes::Step;

constexpr float kGlowStepSeconds = 0.1f;

}  // namespace

void PipeConnect_TouchManager::OnCreate() {
  _swipes.OnSwipeStarted.Subscribe(*this, &PipeConnect_TouchManager::beganCheck);
  _swipes.OnSwipe.Subscribe(*this, &PipeConnect_TouchManager::moveCheck);
  // However a drag ends, what it drew stays on the board, so it is counted and may win.
  _swipes.OnSwipeEnded.Subscribe(*this, [this] { endCheck(true); });
  _swipes.Cancelled.Subscribe(*this, [this] { endCheck(true); });
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

bool PipeConnect_TouchManager::AcceptsInput() const {
  return levelManager.root.Lifecycle().AcceptsInput() && levelManager.checkIfMovesCanBePerformed();
}

void PipeConnect_TouchManager::deactivateBoosterOverlay() {
  levelManager.activateBoosterOverlay(false);
}

void PipeConnect_TouchManager::OnTestKey(Key key) {
  // Help takes up a pipe of its own, which would replace the one in a drag under way.
  if (key == Key::Space && AcceptsInput() && !levelManager.pipes.Current()) activateHelp();
}

void PipeConnect_TouchManager::beganCheck(Vec2 position) {
  if (!AcceptsInput()) return;
  prevMousePos = position;
  deactivateBlink();

  Pipes& pipes = levelManager.pipes;
  const std::optional<Cell> cell = levelManager.view->CellAt(position);
  const std::optional<int> pair = cell ? pipes.PairAt(*cell) : std::nullopt;
  if (!pair) return;
  levelManager.stopFillTextAnim();
  // Leaving before Begin keeps the rest of this swipe without effect.
  if (!levelManager.isTutorialMatch(*pair)) return;

  // Has to be read before Begin, which cuts the pipe back to the touched hole.
  const bool hadPipe = pipes.PipeOf(*pair).size() > 1;
  pipes.Begin(*cell);
  // A touch further along a pipe changes nothing yet, so there is nothing to show.
  if (!levelManager.board.HoleAt(*cell)) return;
  if (hadPipe) Sounds().PlayMiscSFX(Misc::PipeCut);
  levelManager.view->Show(pipes);
  // Must follow Show, which clears a hole on its own and puts its light out.
  levelManager.view->TileAt(*cell).setHoleGlow(true);
  activateBlink(*pair, *cell);
}

void PipeConnect_TouchManager::moveCheck(Vec2 position) {
  // A finger that rests on the cell before the pipe's end must not shorten the pipe.
  if (!AcceptsInput() || position == std::exchange(prevMousePos, position)) return;
  if (const std::optional<Cell> cell = levelManager.view->CellAt(position)) {
    // Cells that a fast finger skips are not filled in. The pipe waits until a neighbour of its
    // end is offered.
    ShowStep(levelManager.pipes.movingTouchChecks(*cell));
  }
}

void PipeConnect_TouchManager::endCheck(bool setMoves) {
  Pipes& pipes = levelManager.pipes;
  // A swipe that took up no pipe ends here. Input is not checked, so a drag is still released
  // after the level stops accepting it.
  if (!pipes.Current()) return;
  // Comes before Show, which would otherwise tint a lone hole as still held.
  const Pipes::Release release = pipes.End();
  if (setMoves && release.costsMove) levelManager.setMoveCountdown();
  levelManager.view->Show(pipes);
  // A complete pipe of unchanged length was merely tapped, and gets the shorter tap sound.
  if (pipes.IsComplete(release.pair)) completeStreak(release.pair, !release.lengthChanged);
  levelManager.activateHandPointer();
  levelManager.checkForWin();
}

void PipeConnect_TouchManager::activateHelp() {
  const std::optional<int> pair = levelManager.pipes.findNextUnconnected();
  if (!pair) return;
  levelManager.stopFillTextAnim();
  // The pipe is laid within one frame, so it is heard as a single step.
  ShowStep(levelManager.pipes.helpConnect(*pair) ? Step::CutAcross : Step::Grew);
  endCheck(false);
  // Last, because the Show inside endCheck sets every tile's tint anew.
  levelManager.view->ShowHelped(levelManager.pipes.PipeOf(*pair));
}

void PipeConnect_TouchManager::ShowStep(Step step) {
  // A refused cell leaves the tutorial hand on the screen and makes no sound.
  if (step == Step::None) return;
  const Pipes& pipes = levelManager.pipes;
  levelManager.handPointer->disableHand();
  if (step == Step::CutAcross) Sounds().PlayMiscSFX(Misc::PipeCut);
  if (step != Step::Shortened) {
    Sounds().PlayAddSFX(static_cast<int>(pipes.PipeOf(*pipes.Current()).size()));
  }
  updateSprites();
}

void PipeConnect_TouchManager::updateSprites() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  levelManager.view->Show(levelManager.pipes);
}

void PipeConnect_TouchManager::completeStreak(int pair, bool tapSound) {
  updateSprites();
  deactivateBlink();
  levelManager.view->TileAt(levelManager.pipes.PipeOf(pair).back()).activateTileGlow();
  // The task is not awaited, so endCheck goes on to the win check without waiting for the glow to
  // finish.
  connectTween(pair, tapSound);
}

Task<> PipeConnect_TouchManager::connectTween(int pair, bool tapSound) {
  const Cells& pipe = levelManager.pipes.PipeOf(pair);
  const auto length = std::ssize(pipe);
  if (tapSound) Sounds().PlayHighlightSFX();
  // The reference follows the live pipe, which may be cut or restarted during a wait. Comparing
  // the length before each access stops the run then, before `k` can point past the end. Six cells
  // light from the last to the first, 0.1 seconds apart.
  for (auto k = length - 1; k >= 0 && std::ssize(pipe) == length; --k) {
    levelManager.view->TileAt(pipe[k]).activateTileImageGlow();
    if (!tapSound && k == length - 1) Sounds().PlayConnectionStart();
    if (!tapSound && k == 0) Sounds().PlayConnectionEnd();
    Sounds().PlayChainHighlightSFX();
    co_await WaitSeconds(kGlowStepSeconds);
  }
}

void PipeConnect_TouchManager::activateBlink(int pair, Cell startHole) {
  const auto [first, second] = levelManager.board.findMatchingHole(pair);
  // beganCheck has already stopped the previous blink, so replacing the reference leaves no hole
  // blinking.
  currentMatchingHole = levelManager.view->TileAt(startHole == first ? second : first);
  currentMatchingHole->startBlinking();
}

void PipeConnect_TouchManager::deactivateBlink() {
  // The reference is cleared as it is used, so a second call does nothing.
  if (currentMatchingHole) std::exchange(currentMatchingHole, nullptr)->stopBlinking();
}

PipeConnect_SoundManager& PipeConnect_TouchManager::Sounds() const {
  return Get<PipeConnect_SoundManager>();
}

}  // namespace mm::pipe_connect
