/*
 * Runs one level: it joins the rules, which hold the state of the board, to the views that show it
 * and to the host that hears of its end. Build lays out the board and the slots, and OnCreate
 * relies on them when it subscribes to events, fits the layout and starts the level. Boosters and
 * revives change the rules and the cell views side by side, so the two must be kept in step. After
 * a firecracker or a revive, a delayed check of the placements follows. Progress is gathered from
 * the rules, the views and the piece supply together.
 */
#include "games/block_placement/level_manager.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "engine/scene/display.h"
#include "games/block_placement/audio_controller.h"
#include "games/block_placement/game_record.h"
#include "games/block_placement/hand_tutorial.h"
#include "games/block_placement/template/progress_record.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"
#include "games/block_placement/views/time_mode_progress_bar.h"
#include "games/common/board_fit.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/spotlight.h"
#include "hosting/boosters/use_booster_manager.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace mm::block_placement {
namespace {

using Orvane::GameMode;

constexpr int kSpecialTilesLevel = 5;
// The caption stands at the height of the second row.
constexpr Cell kCaptionCell{4, 1};
constexpr float kEntryDelayPerCell = 0.03f;
constexpr float kPlayOnCheckDelay = 1.5f;
constexpr float kFirecrackerCheckDelay = 0.5f;
constexpr float kClearStepSeconds = 0.03f;
constexpr int kFirecrackers = 5;
constexpr float kSlotGap = 350;
constexpr Vec2 kSlotSize{330, 300};
constexpr float kSlotsBelowBoard = 40;
constexpr float kMaxScale = 1;
constexpr float kSpecialTilesBubble = -590;
constexpr const char* kSpecialTilesText = "Complete shapes with Special Tiles!";
constexpr const char* kTutorialShownKey = "tutorialShown";
constexpr const char* kPlainBlock = "block_placement/block_stone";
// The tutorial's own settings block is off: the first level teaches with the hand instead.
constexpr bool kTutorialModeEnabled = false;

Orvane::FailMode RulesFailMode(FailMode failMode) {
  // Every mode but Bomb counts as a lack of space for the rules.
  return failMode == FailMode::Bomb ? Orvane::FailMode::Bomb : Orvane::FailMode::OutOfSpace;
}

Orvane::GameModeSettings StartedMode(const Orvane::GamePlaySettings& settings) {
  // Works on a copy, so the loaded settings keep their own inactive size.
  Orvane::GameModeSettings mode = settings.mode_9X9;
  mode.shapeInactiveSize = Orvane::kShapeInactiveSizeAtStart;
  return mode;
}

}  // namespace

// The level's number seeds `random`, from which the firecracker targets and the revive draw, so
// these draws start from the same sequence each time the level is built.
RarizOrud_LevelManager::RarizOrud_LevelManager(GameRoot& gameRoot, Orvane::BlockLevel blockLevel,
                                               const Orvane::GamePlaySettings& settings)
    : root(gameRoot),
      current_level(gameRoot.Lifecycle().ListLevel()),
      _lifecycle(gameRoot.Lifecycle()),
      level(std::move(blockLevel)),
      currentModeSettings(StartedMode(settings)),
      random(static_cast<unsigned>(current_level)),
      rules(level.OpeningBoard(), level.OpeningGoals()),
      // The queue's shuffle follows the app's generator, not the level's seed: a player meets a
      // new order each time, and a run under a fixed seed plays the same again.
      supply(current_level, level.IsTutorial(), std::mt19937(static_cast<unsigned>(current_level)),
             std::mt19937(static_cast<unsigned>(gameRoot.Rng().Next())), currentModeSettings,
             settings.advancedBlockShapesInfo),
      inputManager(*this, gameRoot.Holds()),
      // Only a mode with counter bombs draws their seed, so the others play as they always did.
      _bombShuffle(currentModeSettings.addBombs ? static_cast<unsigned>(gameRoot.Rng().Next())
                                                : 0) {}

void RarizOrud_LevelManager::Build() {
  Stretch();
  _layer = kit::Group(*this, {.name = "Play"});
  BuildBoard();
  // Without time limits the bar stays null, which Align checks for.
  if (currentModeSettings.addTimeLimits) BuildTimeBar(view->Framed().max.y);
  // Y grows upwards, so the row hangs below the frame: a frame that ends at -400 puts the slots'
  // centres at -400 - 40 - 150 = -590.
  const float slotsY = view->Framed().min.y - kSlotsBelowBoard - kSlotSize.y / 2;
  // The slots stand at x -350, 0 and 350; at 330 wide, they leave 20 between neighbours.
  for (int slot = 0; slot < kSlots; ++slot) {
    slots[static_cast<size_t>(slot)] =
        Placed(_layer->Add<ShapeContainer>(*this, kSlotSize),
               {.name = fmt::format("Slot{}", slot), .at = {(slot - 1) * kSlotGap, slotsY}});
  }
  // Sits on the top edge of the middle slot, hidden until the rotate booster starts.
  rotatorObjects = kit::Picture(
      *_layer, "block_placement/rotate",
      {.name = "Rotator", .at = {0, slotsY + kSlotSize.y / 2}, .width = 120, .active = false});
  _spotlight = Add<Spotlight>();
}

void RarizOrud_LevelManager::BuildBoard() {
  view = _layer->Add<BoardView>(Orvane::BoardGeometry::Of(currentModeSettings));
  const Orvane::Board& board = rules.board();
  for (int row = 0; row < board.Side(); ++row) {
    for (int column = 0; column < board.Side(); ++column) {
      const Orvane::Block& block = board.At({column, row});
      if (!block.isFilled) continue;
      BlockCell& cell = view->CellAt({column, row});
      cell.PlaceBlock(kPlainBlock);
      cell.SetStar(block.star_enabled, block.star_index);
      // Cells on the same diagonal enter together, so the board fills as a wave from one corner:
      // row 2, column 3 waits 0.15 s.
      cell.Enter(kEntryDelayPerCell * static_cast<float>(row + column));
      if (block.HasBomb()) {
        BombFeature& bomb = cell.Bomb();
        bomb.setBombAmount(block.bombAmount, true);
        // The bomb's own counter decides when it goes off; the level hears of it here and reports
        // the loss.
        bomb.BombActivation.Subscribe(*this, [this] { ReportLoss(FailMode::Bomb); });
      }
    }
  }
}

void RarizOrud_LevelManager::OnCreate() {
  _lifecycle.Attach(*this);
  GamesHUDManager& hud = root.Hud();
  hud.OnSuccessCompleted.Subscribe(*this, &RarizOrud_LevelManager::OnLevelComplete);
  // Once for the level: every firecracker of every use lands here.
  Get<FirecrackerBooster>().AnimationEndEvent.Subscribe(
      *this, &RarizOrud_LevelManager::OnFirecrackerLanded);

  // With that tutorial turned off, its key is written the first time a level is created, as if it
  // had been shown.
  if (!kTutorialModeEnabled && !Prefs().HasKey(kTutorialShownKey)) {
    Prefs().SetInt(kTutorialShownKey, 1);
  }
  const std::optional<Orvane::ProgressData> record =
      Orvane::GameProgressTracker(Prefs()).GetGameProgress(kGameMode);
  if (record) {
    totalLinesBefore = record->totalLinesCompleted;
    rescueDone = record->rescueDone;
  }

  // The first fit comes before the hand tutorial is made, because the caption takes its height
  // from a cell's global position, which the fit changes.
  Align();
  Display().Resized.Subscribe(*this, [this] { Align(); });
  tutorial = Add<HandTutorial>(view->GlobalCentreOf(kCaptionCell).y);
  root.Host().SetTutorialLevel(level.IsTutorial());
  _lifecycle.Start();
  ShowGoals();
  FillAllShapeContainers();
  StartTimeBar(record);
  if (_lifecycle.PlayerLevel() == kSpecialTilesLevel) ShowSpecialTilesTutorial();
  if (level.IsTutorial()) {
    tutorial_active = 1;
    ShowTutorialStep();
  }
}

// The content runs from the bottom of the slots to the top of the board, or of the time bar where
// there is one. The whole layer is fitted as one, so the board, slots and bar keep their places
// relative to each other at each resize.
void RarizOrud_LevelManager::Align() {
  Rect content = view->Framed();
  content.min.y = slots[0]->Position().y - kSlotSize.y / 2;
  if (timeModeProgresssBar) {
    content.max.y = timeModeProgresssBar->Position().y + timeModeProgresssBar->Size().y / 2;
  }
  FitBoard(*_layer, content, root.BoardArea(), kMaxScale);
}

// The order of this list sets the indices that UpdateGoals writes to: the plain blocks first, if
// they are a goal, then the stars in the rules' order.
void RarizOrud_LevelManager::ShowGoals() {
  std::vector<GoalEntry> list;
  const Orvane::Goals& goals = rules.goals();
  if (goals.regular > 0) list.push_back({.count = goals.regular, .icon = kPlainBlock});
  for (const Orvane::StarGoal& star : goals.stars) {
    list.push_back(
        {.count = star.amount, .icon = fmt::format("block_placement/star_{}", star.index)});
  }
  root.Hud().SetData(list, 0, kRecord.id, current_level, false, kRecord.hud);
  root.Hud().DisableStreakBar();
}

void RarizOrud_LevelManager::UpdateGoals() {
  const Orvane::Goals& goals = rules.goals();
  // Asks the opening goals, not the present ones: the plain count may reach 0 during play, but its
  // entry still holds index 0. With 20 plain blocks and two stars at the start, the stars stay at
  // 1 and 2.
  const bool regularBlockGoal = level.OpeningGoals().regular > 0;
  if (regularBlockGoal) root.Hud().UpdateGoal(0, goals.regular, true, false);
  for (size_t i = 0; i < goals.stars.size(); ++i) {
    root.Hud().UpdateGoal(static_cast<int>(i) + (regularBlockGoal ? 1 : 0), goals.stars[i].amount,
                          true, false);
  }
}

// The host acts on the fail mode only after a loss.
void RarizOrud_LevelManager::OnLevelComplete() {
  // Also stops a hand that is still waiting out its delay, which would otherwise appear over the
  // won board.
  tutorial->killHandMovement();
  _lifecycle.Finish({.isSuccess = true, .failMode = FailMode::OutOfSpace, .movesLeft = 0});
}

// A bomb's blast is its own sound.
void RarizOrud_LevelManager::ReportLoss(FailMode failMode) {
  // A bomb may go off after the level has ended, and that must not report a second end.
  if (rules.level_finished()) return;
  _lifecycle.Finish({.isSuccess = false,
                     .failMode = failMode,
                     .movesLeft = 0,
                     .failSound = failMode == FailMode::OutOfSpace});
}

// A won level starts afresh next time; a lost one keeps its record for the next start.
void RarizOrud_LevelManager::AfterEndHeard(bool isSuccess) {
  if (isSuccess) Orvane::GameProgressTracker(Prefs()).DeleteProgress(kGameMode);
}

std::vector<BoosterAction> RarizOrud_LevelManager::Boosters() {
  return {{.id = PlatformGames::Undo,
           .apply = [this] { undoLastPlacedBlock(); },
           .canUse = [this] { return canUseUndo(); }},
          {.id = PlatformGames::Remove, .apply = [this] { LaunchFirecrackers(); }},
          {.id = PlatformGames::Rotate, .apply = [this] { ActivateRotateBooster(); }}};
}

void RarizOrud_LevelManager::OnUnknownBooster(int /*boosterId*/) {
  WexaLogger::Log(*this, "Unknown booster used");
}

bool RarizOrud_LevelManager::CanInteractBooster() const {
  return !root.BoosterOverlay().IsActiveSelf();
}

void RarizOrud_LevelManager::OnBoosterOverlay(bool shown, int boosterId) {
  if (!shown) return CloseBoosterOverlay();
  previousBoosterIndex = boosterId;
  OpenBoosterOverlay();
}

// The lesson keeps the pieces and the booster buttons still until the player closes it.
void RarizOrud_LevelManager::ShowSpecialTilesTutorial() {
  TutorialOverlay& overlay = root.Tutorial();
  overlay.SetBubbleAlignment();
  root.ShowLesson(kSpecialTilesBubble, kSpecialTilesText);
  // Closing the lesson takes back both things that it set up: the overlay state of the HUD and the
  // cells lifted into the spotlight.
  overlay.OnTutorialClose.Subscribe(*this, [this] {
    root.Hud().SetGoalTutorialOverlay(false);
    _spotlight->Clear();
  });
  root.Hud().SetGoalTutorialOverlay(true);
  // The star cells show above the dark layer.
  After(0, [this] {
    const Orvane::Board& board = rules.board();
    for (int row = 0; row < board.Side(); ++row) {
      for (int column = 0; column < board.Side(); ++column) {
        if (board.At({column, row}).star_enabled) _spotlight->Lift(view->CellAt({column, row}));
      }
    }
  });
}

void RarizOrud_LevelManager::SaveProgress() {
  // A finished level is not saved, so a late call cannot bring back the record that a win deletes.
  if (!currentModeSettings.saveProgress || rules.level_finished()) return;
  Orvane::GameProgressTracker(Prefs()).SaveProgress(kGameMode, ProgressRecord());
}

Orvane::ProgressData RarizOrud_LevelManager::ProgressRecord() const {
  Orvane::ProgressData record;
  const Orvane::Board& board = rules.board();
  for (int row = 0; row < board.Side(); ++row) {
    std::string line;
    for (int column = 0; column < board.Side(); ++column) {
      // Each row is one text, with True for a free cell: a filled cell with tag a beside a free
      // one with tag b gives "False-a,True-b".
      const bool free = board.At({column, row}).isAvailable();
      if (column > 0) line += ",";
      line += fmt::format("{}-{}", free ? "True" : "False",
                          view->CellAt({column, row}).AssignedSpriteTag());
    }
    record.gridData.push_back(line);
  }
  // An empty slot adds a default entry instead of being skipped, so the position in the list
  // remains the slot's number.
  for (const Ref<ShapeContainer>& slot : slots) {
    const BlockShape* shape = slot->blockShape.Get();
    record.currentShapesInfo.push_back(
        shape ? Orvane::ShapeInfo{.isAdvanceShape = shape->isAdvanceShape,
                                  .shapeName = shape->Name(),
                                  .shapeRotation = shape->shapeRotation}
              : Orvane::ShapeInfo{});
  }
  if (currentModeSettings.addBombs) record.allBombInfo = rules.GetAllBombInfo();
  // The rules count from zero in each run, so the earlier total is added: 12 lines before and 5
  // now are saved as 17.
  record.totalLinesCompleted = totalLinesBefore + rules.totalLinesCompleted();
  record.rescueDone = rescueDone;
  record.remainingTimer = GetRemainingTimer();
  record.totalShapesPlaced = supply.totalShapesPlaced();
  return record;
}

// Takes back the last placement in the rules, empties its cells on the board and returns the piece
// to the slot it came from. The stack of placed shapes must match the rules' steps, because the
// top shape is taken as the one that belongs to the step.
void RarizOrud_LevelManager::undoLastPlacedBlock() {
  const std::optional<Orvane::UndoStep> step = rules.undoLastPlacedBlock();
  if (!step || lastBlockShapes.empty()) return;
  tilePicked = false;
  Get<AudioController>().PlayBlockShapeResetSound();
  for (const Cell cell : step->cells) {
    view->CellAt(cell).Unplace();
  }
  Get<AudioController>().PlayUndoSFX();
  const Ref<BlockShape> shape = lastBlockShapes.back();
  lastBlockShapes.pop_back();
  ShapeContainer& slot = *slots[static_cast<size_t>(step->slot)];
  // A new piece may have filled the slot since. The exchange frees the slot at once for the
  // returning piece, while the new one slides away for 0.4 s before it is destroyed.
  if (const Ref<BlockShape> refill = std::exchange(slot.blockShape, nullptr)) {
    Animate(*refill)
        .MoveXTo(refill->Position().x + 8 * Orvane::kWorldUnit, 0.4f)
        .OnComplete([refill] {
          // The piece may be gone before its slide ends, so the reference is tested first.
          if (refill) refill->Destroy();
        });
  }
  if (shape) {
    // A placed piece was hidden, not destroyed, so it can be woken and set back to its size in the
    // slot.
    shape->SetActive(true);
    shape->ResetShape(currentModeSettings.shapeInactiveSize);
    shape->StopHighlightShape();
    slot.blockShape = shape;
  }
  TickBombs({});
}

void RarizOrud_LevelManager::LaunchFirecrackers() {
  // Pairs each target's view with its cell, since the landing event brings the view alone and the
  // rules need the cell.
  blocksToExplode.clear();
  std::vector<Ref<Node>> targets;
  for (const Cell cell : rules.GetRandomTiles(kFirecrackers, random)) {
    blocksToExplode.emplace_back(view->CellAt(cell), cell);
    targets.emplace_back(view->CellAt(cell));
  }
  FirecrackerBooster& flight = Get<FirecrackerBooster>();
  flight.AssignFirecrackerTargets(targets);
  flight.PlayFirecrackerAnimation();
}

void RarizOrud_LevelManager::OnFirecrackerLanded(Ref<Node> target) {
  const auto hit = std::ranges::find(blocksToExplode, target, &std::pair<Ref<Node>, Cell>::first);
  // Removing a hit from the list makes a second landing on the same target do nothing, as does a
  // landing on a node that was not a target.
  if (hit == blocksToExplode.end()) return;
  const Cell cell = hit->second;
  blocksToExplode.erase(hit);
  rules.ClearBlock(cell);
  view->CellAt(cell).Clear(0);
  // Asked for at each landing, because every cleared cell may give a waiting piece room.
  WaitCheckPlacement(kFirecrackerCheckDelay, false);
}

// Turns the rotation mode on with no piece chosen yet; opening a booster overlay turns it off
// again.
void RarizOrud_LevelManager::ActivateRotateBooster() {
  rotateBoosterActive = true;
  rotateBlock = nullptr;
  kit::PopIn(*rotatorObjects);
  kit::Pulse(*rotatorObjects);
}

void RarizOrud_LevelManager::OpenBoosterOverlay() {
  if (rotateBoosterActive) rotatorObjects->SetActive(false);
  rotateBlock = nullptr;
  rotateBoosterActive = false;
  _spotlight->Lift(*_layer);
  // A piece in mid-drag is let go before the overlay takes over, so that it does not stay under
  // the finger.
  if (currentShape && currentShape->press.shouldDrag()) ForceRelease(*currentShape, false);
  view->ShowBoosterBorder(true);
}

void RarizOrud_LevelManager::CloseBoosterOverlay() {
  _spotlight->Clear();
  view->ShowBoosterBorder(false);
}

// After a bomb the tiles stay and the bombs on filled cells get their starting count back. After a
// lack of space the rules free some cells instead, and the board view has to follow.
void RarizOrud_LevelManager::Revive(FailMode failMode) {
  if (failMode == FailMode::Bomb) {
    rules.PlayOn(RulesFailMode(failMode), 0, OfferedShapes(), currentModeSettings.allowRotation,
                 random);
    const Orvane::Board& board = rules.board();
    for (int row = 0; row < board.Side(); ++row) {
      for (int column = 0; column < board.Side(); ++column) {
        BlockCell& cell = view->CellAt({column, row});
        if (board.At({column, row}).isFilled && cell.HasBomb())
          cell.Bomb().restoreStartBombAmount();
      }
    }
  } else {
    std::vector<Cell> before;
    const Orvane::Board& board = rules.board();
    // Gathered column by column, because ClearCells delays each cell by its place in the list, so
    // the clearing sweeps across the columns.
    for (int column = 0; column < board.Side(); ++column) {
      for (const Cell cell : board.GetEntireColumn(column)) {
        if (board.At(cell).isFilled) before.push_back(cell);
      }
    }
    rules.PlayOn(RulesFailMode(failMode), root.Host().ExtraSpace, OfferedShapes(),
                 currentModeSettings.allowRotation, random);
    // The cells freed are found by comparison: if A, B and C were filled before and B alone still
    // is, A and C are left to clear. The list must therefore be taken before PlayOn changes the
    // board.
    std::erase_if(before, [&](Cell cell) { return rules.board().At(cell).isFilled; });
    Get<AudioController>().PlayMiscSFX(AudioController::Misc::PlayOn);
    ClearCells(before);
    ResetAllShapes();
  }
  WaitCheckPlacement(kPlayOnCheckDelay, true);
}

void RarizOrud_LevelManager::ClearCells(const std::vector<Cell>& cells) {
  for (size_t k = 0; k < cells.size(); ++k) {
    // Each cell starts 0.03 s after the one before it, so the third waits 0.06 s; an empty list
    // does nothing.
    view->CellAt(cells[k]).Clear(kClearStepSeconds * static_cast<float>(k));
  }
}

}  // namespace mm::block_placement
