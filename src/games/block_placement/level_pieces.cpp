/*
 * Carries a piece from the press to the drop. A press that is taken locks out the others through
 * currentShape and tilePicked, and ForceRelease opens that lock again whether or not the piece was
 * placed. While dragging, the piece follows the finger and its landing is previewed; on release
 * the same cell search decides the drop. The rules' board changes first, and ShowPlacement then
 * makes the cells, goals, stars and bombs show the result.
 */
#include <fmt/format.h>

#include <algorithm>

#include "games/block_placement/audio_controller.h"
#include "games/block_placement/hand_tutorial.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "home/audio/haptics_manager.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

constexpr float kPickUpSeconds = 0.05f;
// The pick-up eases to this scale; from the first drag on, parentDragScale is set at once instead.
constexpr float kDragScale = 0.9f;
constexpr float parentDragScale = 1.04f;
// The farthest a tile may lie from the centre of its cell and still count as over it.
constexpr float kHighlightDistance = 0.35f * Orvane::kWorldUnit;
constexpr float kHoldSeconds = 0.2f;
constexpr float kClearStepSeconds = 0.03f;
// The probe of each tile leans a tenth of the way towards the tile before it.
constexpr float kProbeLean = 0.1f;
constexpr float kSamePoint = 0.00001f;
constexpr const char* kPreviewSprite = "block_placement/preview";
constexpr float kFlyingStarSize = 96;
constexpr float kStarFlightSeconds = 0.6f;
constexpr const char* kTargetSprite = "block_placement/target";

template <class T>
bool Holds(const std::vector<T>& list, T item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace

// Mirrors the state that OnShapePressed hands to the press, apart from the tutorial step, which
// only the press looks at.
bool RarizOrud_LevelManager::AcceptsPieces() const {
  return _lifecycle.AcceptsInput() && !rules.level_finished() && !tilePicked && !currentShape;
}

void RarizOrud_LevelManager::OnShapePressed(BlockShape& shape, Vec2 point) {
  const Orvane::PressState state{.gamePaused = !_lifecycle.AcceptsInput(),
                                 .level_finished = rules.level_finished(),
                                 .tilePicked = tilePicked,
                                 .canPressShape = !currentShape,
                                 .currTutorialStep = currTutorialStep};
  if (!shape.press.OnPointerDown(state)) return;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::LIGHT);
  currentShape = shape;
  tilePicked = true;
  tutorial->killHandMovement();
  // Remembered so that the release can tell a tap on this piece from a drag.
  if (rotateBoosterActive) rotateBlock = shape;
  StartRoutine(PickUp(shape, point));
}

// A press with the rotate booster on waits out its hold window first, so that a tap only turns
// the piece.
Task<> RarizOrud_LevelManager::PickUp(Ref<BlockShape> shape, Vec2 point) {
  co_await WaitSeconds(rotateBoosterActive ? kHoldSeconds : 0);
  // During the wait the piece may have gone, been let go or begun to drag. In the last case
  // FollowFinger already moves it, and the tweens below would pull against the finger.
  if (!shape || !shape->press.shouldDrag() || shape->press.dragHappened()) co_return;
  Get<AudioController>().PlayBlockShapePickSound();
  const Vec2 lift{0, currentModeSettings.shapeDragPositionOffset * Orvane::kWorldUnit};
  shape->KillTweens();
  Animate(*shape).ScaleTo(kDragScale, kPickUpSeconds);
  Animate(*shape).MoveTo(shape->Parent()->ToLocal(point) + lift, kPickUpSeconds);
}

void RarizOrud_LevelManager::OnShapeDragBegin(BlockShape& shape, Vec2 point) {
  if (!shape.press.shouldDrag()) return;
  shape.press.OnDrag();
  shape.ChangeTileGlow(true);
  tutorial->hideHand();
  tutorial->hideText();
  FollowFinger(shape, point);
}

void RarizOrud_LevelManager::OnShapeDragged(BlockShape& shape, Vec2 point) {
  if (!shape.press.shouldDrag()) return;
  FollowFinger(shape, point);
  CheckCanPlaceShape(shape);
}

void RarizOrud_LevelManager::FollowFinger(BlockShape& shape, Vec2 point) {
  const Vec2 lift{0, currentModeSettings.shapeDragPositionOffset * Orvane::kWorldUnit};
  // The pick-up tweens may still be running and would fight the scale and position set here.
  shape.KillTweens();
  shape.SetScale(parentDragScale);
  shape.SetPosition(shape.Parent()->ToLocal(point) + lift);
}

void RarizOrud_LevelManager::OnShapeReleased(BlockShape& shape) {
  // Only a press that was taken, and not taken away since, may turn the piece or fill cells.
  if (!shape.press.shouldDrag()) return;
  // Only a tap without a drag turns the piece. Touch stays off for the length of the turn, so that
  // no new press catches the piece halfway.
  if (rotateBlock == &shape && !shape.press.dragHappened() &&
      shape.ResetShapeWithAddRotation(currentModeSettings.shapeInactiveSize)) {
    inputManager.DisableTouchForDelay(BlockShape::kTurnSeconds);
  }
  shape.press.OnPointerUp();
  // The placement is tried before ForceRelease runs, so the lock on other pieces holds until the
  // outcome is known.
  ForceRelease(shape, TryPlacingShape(shape));
}

// All or nothing: one tile off the board, on a taken cell or too far from a centre gives nullopt.
// The cells come in the order of TilesInOrder, and callers pair them with tiles by index.
std::optional<std::vector<Cell>> RarizOrud_LevelManager::HittingCells(
    const BlockShape& shape) const {
  std::vector<Cell> cells;
  std::optional<Vec2> previous;
  for (const BlockShape::Tile& tile : shape.TilesInOrder()) {
    Vec2 probe = tile.globalPosition;
    if (previous && glm::distance(*previous, probe) > kSamePoint) {
      // With the tile before at x = 0 and this one at x = 100, the probe is at 90. Only the choice
      // of the cell uses the probe; the distance check below takes the tile's true position.
      probe += (*previous - probe) * kProbeLean;
    }
    previous = tile.globalPosition;
    const std::optional<Cell> cell = view->CellUnder(probe);
    // Two tiles over one cell also refuse the spot, so the returned cells are distinct.
    if (!cell || Holds(cells, *cell) || !rules.board().At(*cell).isAvailable()) return std::nullopt;
    const Vec2 centre = view->ToLocal(view->GlobalCentreOf(*cell));
    // Both points are taken into the board's own space, so the limit holds whatever scale the
    // board is shown at.
    if (glm::distance(view->ToLocal(tile.globalPosition), centre) > kHighlightDistance) {
      return std::nullopt;
    }
    cells.push_back(*cell);
  }
  if (cells.empty()) return std::nullopt;
  return cells;
}

bool RarizOrud_LevelManager::CheckTutorialHighlights(const std::vector<Cell>& cells) const {
  if (tutorial_active < 1) return true;
  const std::vector<Cell> targets = level.TutorialTargets(tutorial_active);
  // The order of the cells does not matter. Equal counts with every target found mean that the
  // piece covers the targets and nothing beside them, as long as neither list repeats a cell.
  return cells.size() == targets.size() &&
         std::ranges::all_of(targets, [&](Cell target) { return Holds(cells, target); });
}

// Runs on every drag move, so it compares with the cells marked last time and takes marks only
// from those that dropped out. If A and B were lit and now B and C are, A alone loses its colour.
void RarizOrud_LevelManager::CheckCanPlaceShape(BlockShape& shape) {
  const std::optional<std::vector<Cell>> cells = HittingCells(shape);
  if (!cells || !CheckTutorialHighlights(*cells)) {
    StopHighlight();
    shape.StopHighlightShape();
    return;
  }
  const Orvane::CompletedLines lines = rules.board().LinesCompletedBy(*cells);
  std::vector<Cell> lit = rules.board().CellsOf(lines);
  // The piece's own cells get the preview sprite below instead of the line colour.
  std::erase_if(lit, [&](Cell cell) { return Holds(*cells, cell); });
  for (const Cell cell : litCells) {
    if (!Holds(lit, cell)) view->CellAt(cell).DecolorBlock();
  }
  for (const Cell cell : lit)
    view->CellAt(cell).ColorBlock();
  litCells = lit;
  for (const Cell cell : highlightingBlocks) {
    if (!Holds(*cells, cell)) view->CellAt(cell).HideHighlightSprite();
  }
  for (const Cell cell : *cells)
    view->CellAt(cell).SetHighlightSprite(kPreviewSprite);
  highlightingBlocks = *cells;

  std::vector<Cell> completing;
  const std::vector<BlockShape::Tile> tiles = shape.TilesInOrder();
  for (size_t k = 0; k < tiles.size(); ++k) {
    const Cell cell = (*cells)[k];
    const int grid = rules.board().GetSubGrId(cell.y, cell.x);
    // A cell's y is its row and its x its column. A tile counts when any one of its three lines
    // would be completed.
    if (Holds(lines.rows, cell.y) || Holds(lines.columns, cell.x) || Holds(lines.grids, grid)) {
      completing.push_back(tiles[k].shapeTile);
    }
  }
  shape.ShowCompleting(completing);
}

// Each list is emptied as it is read, so a second call finds nothing left to undo. The tutorial
// marks come last, because hiding the highlights may have taken them off the same cells.
void RarizOrud_LevelManager::StopHighlight() {
  for (const Cell cell : std::exchange(litCells, {}))
    view->CellAt(cell).DecolorBlock();
  for (const Cell cell : std::exchange(highlightingBlocks, {}))
    view->CellAt(cell).HideHighlightSprite();
  ShowTutorialTargets();
}

void RarizOrud_LevelManager::ShowTutorialTargets() {
  if (tutorial_active < 1) return;
  for (const Cell cell : level.TutorialTargets(tutorial_active)) {
    // Target cells that are already filled get no mark.
    if (rules.board().At(cell).isAvailable()) view->CellAt(cell).SetHighlightSprite(kTargetSprite);
  }
}

bool RarizOrud_LevelManager::TryPlacingShape(BlockShape& shape) {
  const std::optional<std::vector<Cell>> cells = HittingCells(shape);
  if (!cells || !CheckTutorialHighlights(*cells)) {
    StopHighlight();
    return false;
  }
  const std::vector<BlockShape::Tile> tiles = shape.TilesInOrder();
  // Where the shape's own (0, 0) would land. If the first tile is (1, 0) in the shape and lies
  // over cell (4, 2), the origin is (3, 2), and a tile (1, 1) must then lie over (4, 3). Any tile
  // that disagrees means the cells do not form the shape, and the drop is refused.
  const Cell origin = cells->front() - tiles.front().shapeTile;
  for (size_t k = 0; k < tiles.size(); ++k) {
    if ((*cells)[k] - tiles[k].shapeTile != origin) {
      StopHighlight();
      return false;
    }
  }
  // From here on the rules' board holds the piece; the refusals above leave it untouched.
  const Orvane::PlacementResult result =
      rules.TryPlacingShape(shape.shape, origin, static_cast<int>(shape.slot));
  if (!result.placed) {
    StopHighlight();
    return false;
  }
  // Forgotten without being hidden, since these cells now get the placed blocks and a later
  // StopHighlight must not touch them.
  highlightingBlocks.clear();
  ShowPlacement(shape, *cells, result);
  return true;
}

void RarizOrud_LevelManager::ShowPlacement(BlockShape& shape, const std::vector<Cell>& cells,
                                           const Orvane::PlacementResult& result) {
  for (const Cell cell : std::exchange(litCells, {}))
    view->CellAt(cell).DecolorBlock();
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // The new blocks are put down before any line clears, as they are part of the lines they
  // complete.
  for (const Cell cell : cells) {
    view->CellAt(cell).PlaceBlock(shape.thisBlockSprite, shape.spriteTag);
    view->CellAt(cell).Land();
  }

  const Orvane::Board& board = rules.board();
  const auto clearLine = [&](const std::vector<Cell>& line) {
    for (size_t k = 0; k < line.size(); ++k) {
      // The clear runs along the line: the ninth cell starts 8 × 0.03 = 0.24 seconds after the
      // first. A cell where two completed lines cross is told to clear once for each.
      view->CellAt(line[k]).Clear(kClearStepSeconds * static_cast<float>(k));
    }
  };
  for (const int row : result.lines.rows)
    clearLine(board.GetEntireRow(row));
  for (const int column : result.lines.columns)
    clearLine(board.GetEntireColumn(column));
  for (const int grid : result.lines.grids)
    clearLine(board.GetEntireGrid(grid));
  UpdateGoals();

  if (result.lines.Any()) {
    bool stars = false;
    for (const Cell cell : board.CellsOf(result.lines)) {
      // Stars are read here and in FlyStars after Clear was called on these cells, so both count
      // on Clear leaving the star readable.
      stars = stars || view->CellAt(cell).HasStar();
    }
    Get<AudioController>().PlayLineBreakSound(stars);
    FlyStars(board.CellsOf(result.lines));
    // A completed line ends undo for all pieces placed before it, this one included.
    lastBlockShapes.clear();
  } else {
    lastBlockShapes.emplace_back(shape);
  }
  // Placing any piece spends the rotate booster, whether or not that piece was turned.
  if (rotateBoosterActive) rotatorObjects->SetActive(false);
  rotateBlock = nullptr;
  rotateBoosterActive = false;
  TickBombs(board.CellsOf(result.lines));
  CountDownBombs();
  // Kept for PlaceBombAtRandomPlace, which hands these cells to the rules.
  _clearingCells = board.CellsOf(result.lines);
}

void RarizOrud_LevelManager::FlyStars(const std::vector<Cell>& cleared) {
  const Ref<GameGoalContainerManager> goals = root.Hud().ActiveGoalContainer();
  if (!goals) return;
  // A regular goal takes the first place on the top bar and moves the stars up by one. With it,
  // the third star goal is at 1 + 2 = 3; without it, at 2.
  const int firstStarGoal = level.OpeningGoals().regular > 0 ? 1 : 0;
  const std::vector<Orvane::StarGoal>& stars = rules.goals().stars;
  for (const Cell cell : cleared) {
    const BlockCell& block = view->CellAt(cell);
    if (!block.HasStar()) continue;
    const auto goal = std::ranges::find(stars, block.StarIndex(), &Orvane::StarGoal::index);
    // A star that no goal asks for does not fly.
    if (goal == stars.end()) continue;
    const int hudIndex = firstStarGoal + static_cast<int>(goal - stars.begin());
    Image& star = kit::Picture(*this, fmt::format("block_placement/star_{}", block.StarIndex()),
                               {.width = kFlyingStarSize});
    star.SetSortOrder(game_order::kFlying);
    star.SetGlobalPosition(block.GlobalPosition());
    kit::FlyTo(star, goals->GetGoalTransform(hudIndex).GlobalPosition(), kStarFlightSeconds)
        .OnComplete([flying = Ref<Image>(star)] {
          if (flying) flying->Destroy();
        });
  }
}

// Brings the bomb views to the amounts in the rules' board; the spared cells are those of the
// lines just completed.
void RarizOrud_LevelManager::TickBombs(const std::vector<Cell>& spared) {
  const Orvane::Board& board = rules.board();
  for (int row = 0; row < board.Side(); ++row) {
    for (int column = 0; column < board.Side(); ++column) {
      BlockCell& cell = view->CellAt({column, row});
      if (!cell.HasBomb() || Holds(spared, {column, row})) continue;
      BombFeature& bomb = cell.Bomb();
      if (!bomb.hasBombAmount()) continue;
      // The view is moved by the difference: showing 5 where the rules say 4 gives -1, a decrease
      // of 1.
      const int change = board.At({column, row}).bombAmount - bomb.getBombAmount();
      if (change < 0) bomb.decreaseBombAmount(-change);
      if (change > 0) bomb.increaseBombAmount(change);
    }
  }
}

void RarizOrud_LevelManager::ForceRelease(BlockShape& shape, bool canPlaceShape) {
  shape.press.ForceRelease();
  if (currentShape == &shape) currentShape = nullptr;
  // The lock is opened before OnShapePlaced and the tutorial run, so they already see no piece in
  // hand.
  tilePicked = false;
  shape.ChangeTileGlow(false);
  if (canPlaceShape) {
    Get<AudioController>().PlayBlockShapePlaceSound();
    OnShapePlaced();
    AdvanceTutorial();
    ShapeContainer& slot = *slots[static_cast<size_t>(shape.slot)];
    // The slot is emptied only if it still holds this piece, so another one put there in the
    // meantime stays.
    if (slot.blockShape == &shape) slot.blockShape = nullptr;
    // Switched off, not destroyed, as lastBlockShapes may still hold the piece for undo.
    shape.SetActive(false);
    return;
  }
  // The drag hid the tutorial's hand and text, so a failed drop shows the step again.
  if (tutorial_active > 0) ShowTutorialStep();
  shape.StopHighlightShape();
  StopHighlight();
  if (shape.canRotate) {
    Get<AudioController>().PlayBlockShapeResetSound();
    shape.ResetShape(currentModeSettings.shapeInactiveSize);
  }
}

}  // namespace mm::block_placement
